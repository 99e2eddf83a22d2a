#include "platform/mecab_morphemes.h"

#include <mecab.h>

namespace platform {
namespace {

// The IPA dictionary's features: part of speech, three sub-classes,
// conjugation type and form, base form, reading, pronunciation.
enum Field { kPos, kSub1, kSub2, kSub3, kConjType, kConjForm, kBase, kReading, kPronunciation };

void Fill(const mecab_node_t& node, Morpheme& m) {
  m.surface.assign(node.surface, node.length);
  m.blank_before = node.rlength > node.length;
  m.known = node.stat != MECAB_UNK_NODE;
  std::string* targets[] = {&m.part_of_speech, &m.sub_class, &m.sub_class2,
                            nullptr,           nullptr,      &m.conjugation_form,
                            nullptr,           &m.reading,   &m.pronunciation};
  for (std::string* t : targets) {
    if (t) t->clear();
  }
  // One pass over the short feature text: a search per field costs more.
  const char* start = node.feature ? node.feature : "";
  size_t field = 0;
  for (const char* p = start; field <= kPronunciation; ++p) {
    if (*p != ',' && *p != '\0') continue;
    const auto length = static_cast<size_t>(p - start);
    if (targets[field] && !(length == 1 && *start == '*')) targets[field]->assign(start, length);
    ++field;
    if (*p == '\0') break;
    start = p + 1;
  }
}

}  // namespace

MecabMorphemes::~MecabMorphemes() {
  if (mecab_) mecab_destroy(mecab_);
}

bool MecabMorphemes::Open(const std::string& dictionary_folder, std::string& error) {
  std::string dicdir = "--dicdir=" + dictionary_folder;
  char program[] = "rovo";
  char* argv[] = {program, dicdir.data(), nullptr};
  mecab_ = mecab_new(2, argv);
  if (!mecab_) {
    error = "形態素解析の辞書が開けません: " + dictionary_folder;
    return false;
  }
  const mecab_dictionary_info_t* info = mecab_dictionary_info(mecab_);
  std::string charset = info && info->charset ? info->charset : "";
  if (charset != "UTF-8" && charset != "utf8" && charset != "utf-8") {
    mecab_destroy(mecab_);
    mecab_ = nullptr;
    error = "形態素解析の辞書が UTF-8 ではありません: " + dictionary_folder;
    return false;
  }
  return true;
}

void MecabMorphemes::Analyse(std::string_view utf8, std::vector<Morpheme>& out) {
  size_t count = 0;
  if (mecab_ && !utf8.empty()) {
    const mecab_node_t* node = mecab_sparse_tonode2(mecab_, utf8.data(), utf8.size());
    for (; node; node = node->next) {
      if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE) continue;
      // The vector's strings keep their buffers from one paragraph to the next.
      if (count == out.size()) out.emplace_back();
      Fill(*node, out[count++]);
    }
  }
  out.resize(count);
}

size_t MecabMorphemes::ParseOnly(std::string_view utf8) {
  size_t count = 0;
  if (!mecab_ || utf8.empty()) return 0;
  for (const mecab_node_t* node = mecab_sparse_tonode2(mecab_, utf8.data(), utf8.size()); node;
       node = node->next) {
    ++count;
  }
  return count;
}

size_t MecabMorphemes::ParseToText(std::string_view utf8) {
  if (!mecab_ || utf8.empty()) return 0;
  const char* text = mecab_sparse_tostr2(mecab_, utf8.data(), utf8.size());
  return text ? std::string_view(text).size() : 0;
}

}  // namespace platform
