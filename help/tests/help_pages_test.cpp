// The help pages as installed: every page that a command or a dialog opens
// is in the help folder the editor finds from its program folder, every link
// between the pages resolves, and the symbol list has every sequence.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "help/symbol_sequences.h"
#include "platform/codec.h"
#include "rovo/core/companions/help/help_files.h"
#include "rovo/core/screen/menu_ids.h"
#include "rovo/core/settings/program_paths.h"

namespace rovo::help {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string and no error here, so the caller sees it as
// text that is not found.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The values of every attribute `name="..."` in the page (no regex: GCC's
// std::regex trips its own uninitialised-use warning under the sanitizers).
std::vector<std::string> Attributes(const std::string& html, const std::string& name) {
  std::vector<std::string> values;
  const std::string opening = name + "=\"";
  // The scan moves on by one character from the start of the last match, not from the end of its
  // value. For "href" in <a href="x.htm">, at is 3, start is 9 and end is 14, which gives x.htm.
  for (size_t at = html.find(opening); at != std::string::npos; at = html.find(opening, at + 1)) {
    // Only a match after white space is an attribute of that name: looking for id, the end of
    // data-id is preceded by a hyphen and skipped. The cast is needed because isspace is undefined
    // for negative values, which bytes of Japanese text can be.
    if (at == 0 || !std::isspace(static_cast<unsigned char>(html[at - 1]))) continue;
    size_t start = at + opening.size();
    size_t end = html.find('"', start);
    // No later match can exist either, since it would itself contain a quote.
    if (end == std::string::npos) break;
    values.push_back(html.substr(start, end - start));
  }
  return values;
}

std::set<std::string> Ids(const std::string& html) {
  std::vector<std::string> ids = Attributes(html, "id");
  return {ids.begin(), ids.end()};
}

class HelpPages : public ::testing::Test {
 protected:
  // A fatal failure here makes GoogleTest skip the test body, so the tests can use both variables
  // and folder_ unchecked.
  void SetUp() override {
    const char* prefix = std::getenv("ROVO_HELP_PREFIX");
    const char* bindir = std::getenv("ROVO_HELP_BINDIR");
    ASSERT_TRUE(prefix && bindir) << "run through CTest, after the help_install test";
    // The editor finds its help folder from where it is installed.
    InitProgramPaths(std::string(prefix) + "/" + bindir + "/rovo");
    folder_ = HelpFolder();
  }
  std::string folder_;
};

TEST_F(HelpPages, EveryPageACommandOrDialogNamesIsInstalled) {
  EXPECT_EQ(folder_, AbsolutePath(std::getenv("ROVO_HELP_PREFIX")) + "/share/rovo/help/");
  for (const HelpFile& file : HelpFiles()) {
    EXPECT_TRUE(fs::is_regular_file(HelpFilePath(file.name)))
        << file.name << " (" << file.opened_by << ")";
  }
  for (int menu : {rovo::screen::kMenuHelpContents, rovo::screen::kMenuHelpSymbolList})
    EXPECT_TRUE(fs::exists(HelpFilePath(HelpFileOfMenu(menu))));
}

TEST_F(HelpPages, EveryLinkResolvesToAPageAndAnchorThatExist) {
  size_t pages = 0, links = 0;
  for (const auto& entry : fs::directory_iterator(folder_)) {
    std::string ext = entry.path().extension().string();
    // The comparison is case-sensitive, so just these two spellings count as pages. Other files
    // matter only as targets of links.
    if (ext != ".html" && ext != ".HTM") continue;
    ++pages;
    const std::string html = ReadFile(entry.path());
    EXPECT_NE(html.find("<title>"), std::string::npos) << entry.path();
    EXPECT_NE(html.find("lang=\"ja\""), std::string::npos) << entry.path();
    std::vector<std::string> targets = Attributes(html, "href");
    for (const std::string& src : Attributes(html, "src")) targets.push_back(src);
    for (const std::string& target : targets) {
      ++links;
      SCOPED_TRACE(entry.path().filename().string() + " -> " + target);
      // A colon would mean a scheme such as https: or mailto:. The assertion ends the whole test
      // at the first such target.
      ASSERT_EQ(target.find(':'), std::string::npos) << "pages link only to each other";
      size_t hash = target.find('#');
      // For keys.html#f1, hash is 9, the file is keys.html and the anchor is f1. For #top the file
      // is empty and the page itself is searched. Without a hash, substr takes the whole target.
      std::string file = target.substr(0, hash);
      fs::path page = file.empty() ? entry.path() : entry.path().parent_path() / file;
      ASSERT_TRUE(fs::is_regular_file(page));
      if (hash != std::string::npos) {
        EXPECT_TRUE(Ids(ReadFile(page)).count(target.substr(hash + 1)));
      }
    }
  }
  // These counts keep the test from passing on an empty folder or when the attribute scan finds
  // nothing.
  EXPECT_GE(pages, HelpFiles().size());
  EXPECT_GT(links, pages);
}

TEST_F(HelpPages, SymbolListHasEverySequenceOfTheRomajiTable) {
  const std::string html = ReadFile(HelpFilePath(kSymbolList));
  ASSERT_EQ(SymbolSequences().size(), 62u);
  for (const RomajiRow& row : SymbolSequences()) {
    std::string key = platform::Utf16ToUtf8(platform::KeyBytesToUtf16(row.key));
    std::string escaped;
    for (char c : key) {
      escaped += c == '<'   ? "&lt;"
                 : c == '>' ? "&gt;"
                 : c == '&' ? "&amp;"
                 : c == '"' ? "&quot;"
                            : std::string(1, c);
    }
    EXPECT_NE(html.find("<kbd>" + escaped + "</kbd>"), std::string::npos) << key;
  }
  // @1 types the cell of dot 1 alone: ⠁.
  EXPECT_NE(html.find("<kbd>@1</kbd></td><td></td><td class=\"cells\">\u2801</td><td>1の点</td>"),
            std::string::npos);
  // Each row names the symbol it types, as the symbol panel names it.
  for (const char* named :
       {"<kbd>\\(</kbd></td><td>２重カッコ開き</td>", "<kbd>\\-</kbd></td><td>－</td>",
        "<kbd>@A</kbd></td><td>外字符</td>"}) {
    EXPECT_NE(html.find(named), std::string::npos) << named;
  }
}

}  // namespace
}  // namespace rovo::help
