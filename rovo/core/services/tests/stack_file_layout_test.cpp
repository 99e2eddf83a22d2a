/*
 * Checks the stack file's byte layout in memory, without a real file. FileOf() builds a file from
 * tagged groups and ReadBack() takes it apart again through the head, the slots and the lines.
 * Sound files must give the same groups both this way and when read as a plain profile file, while
 * damaged ones must give nothing.
 */
#include "rovo/core/services/stack_file_layout.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/codec.h"

namespace rovo::stack_file_layout {
namespace {

using Lines = std::vector<std::string>;
using Group = std::pair<std::string, Lines>;

// A whole file read back part by part, the way the buffer's file reads it:
// the head, then each group from the last, through its slot.
std::optional<std::vector<Group>> ReadBack(const Shape& shape, std::string_view file) {
  auto capacity = CapacityOf(shape, file.substr(0, StartBytes(shape)), file.size());
  if (!capacity) return std::nullopt;
  // The commit's place depends on the number of slots alone, so a head without counts is enough to
  // find it.
  const Head empty{&shape, *capacity, 0, 0, 0};
  // substr() throws when its start lies past the end, so a short file has to be turned away first.
  if (empty.CommitAt() > file.size()) return std::nullopt;
  auto head =
      HeadOf(shape, *capacity, file.substr(empty.CommitAt(), CommitBytes(shape)), file.size());
  if (!head) return std::nullopt;
  std::vector<Group> groups(static_cast<size_t>(head->groups));
  // A slot gives only the start of its group. The end is the start of the group after it, or the
  // committed end for the last one, which is why the walk goes backwards.
  uint64_t end = head->end;
  int lines = head->lines;
  for (int g = head->groups; g-- > 0;) {
    auto slot = SlotOf(file.substr(head->SlotAt(static_cast<size_t>(g)), kSlotBytes), g);
    // A start beyond `end` would make the unsigned subtraction below wrap round to a huge length.
    if (!slot || slot->start < head->LinesAt() || slot->start > end) return std::nullopt;
    const std::string_view bytes = file.substr(slot->start, end - slot->start);
    // The size is counted from the bytes, and the tag is then checked against it rather than
    // believed.
    const int size = LineCountOf(bytes);
    if (!shape.Fits(slot->tag, size)) return std::nullopt;
    // Lines are keyed through the whole file. With groups of 1 and 2 lines, the last group starts
    // at key 3 - 2 = 1 and the first at 1 - 1 = 0.
    auto group = LinesOf(bytes, lines - size, size);
    if (!group) return std::nullopt;
    groups[static_cast<size_t>(g)] = {slot->tag, *group};
    end = slot->start;
    lines -= size;
  }
  return groups;
}

// Gives each group the tag the delete buffer uses, its number of lines as text.
std::vector<Group> Tagged(const std::vector<Lines>& groups) {
  std::vector<Group> tagged;
  for (const Lines& lines : groups) tagged.push_back({std::to_string(lines.size()), lines});
  return tagged;
}

std::string FileOf(const Shape& shape, const std::vector<Group>& groups) {
  Groups file;
  for (const Group& group : groups) file.Add(group.first, group.second);
  return file.FileText(shape);
}
std::string FileOf(const std::vector<Lines>& groups) {
  return FileOf(DeleteBufferShape(), Tagged(groups));
}

TEST(DeleteBufferLayout, GroupsComeBackFromTheirFileAndFromItsProfileReading) {
  std::vector<Lines> many;
  for (int g = 0; g < 20; ++g) many.push_back(Lines(static_cast<size_t>(g % 3), "L"));
  // No groups at all and one group without lines are separate cases: the second has a slot but no
  // line.
  const std::vector<Lines> cases[] = {
      {}, {{}}, {{" A ", "", "B"}, {"C"}}, {{platform::Utf8ToSjis("点字の行")}}, many,
  };
  const Shape& shape = DeleteBufferShape();
  for (const std::vector<Lines>& groups : cases) {
    SCOPED_TRACE(groups.size());
    const std::string file = FileOf(groups);
    EXPECT_EQ(ReadBack(shape, file), Tagged(groups));
    int lines = 0;
    for (const Lines& group : groups) lines += static_cast<int>(group.size());
    EXPECT_EQ(CountsOfProfile(shape, file), std::make_pair(static_cast<int>(groups.size()), lines));
    // Equal bytes mean that the profile reading found the same tags, lines and order, and that
    // building the file again gives the same number of slots.
    EXPECT_EQ(shape.groups_of_profile(shape, file).FileText(shape), file);
  }
}

// The undo buffer's entries are one line each, tagged with their type; its
// file reads as the plain profile file of cells and types under equal keys.
TEST(UndoBufferLayout, EntriesComeBackFromTheirFileAndFromItsProfileReading) {
  std::vector<Group> many;
  for (int i = 0; i < 40; ++i)
    many.push_back({i % 2 ? "DEL" : "BS", {std::string(1, 'A' + i % 26)}});
  // Empty cells still make one line, so the entry is kept and both counts stay equal to the number
  // of entries.
  const std::vector<Group> cases[] = {
      {},
      {{"BS", {"  A "}}},
      {{"BS", {"\"B\" C\""}}, {"DEL", {""}}},
      many,
  };
  const Shape& shape = UndoBufferShape();
  for (const std::vector<Group>& entries : cases) {
    SCOPED_TRACE(entries.size());
    const std::string file = FileOf(shape, entries);
    EXPECT_EQ(ReadBack(shape, file), entries);
    const int count = static_cast<int>(entries.size());
    EXPECT_EQ(CountsOfProfile(shape, file), std::make_pair(count, count));
    EXPECT_EQ(shape.groups_of_profile(shape, file).FileText(shape), file);
  }
}

TEST(DeleteBufferLayout, AFileHasRoomForAsManyGroupsAgain) {
  // The slots are twice the groups, rounded up to 16, 32, 64: 8 groups need 16, 9 need 18 and get
  // 32, 20 need 40 and get 64. An empty file has 16.
  const std::pair<size_t, size_t> cases[] = {{0, 16}, {8, 16}, {9, 32}, {20, 64}};
  for (auto [groups, capacity] : cases) {
    const std::string file = FileOf(std::vector<Lines>(groups, Lines{"x"}));
    EXPECT_EQ(
        CapacityOf(DeleteBufferShape(),
                   std::string_view(file).substr(0, StartBytes(DeleteBufferShape())), file.size()),
        capacity)
        << groups;
  }
}

// The file is outside input: any damage reads as no file of this layout or
// as a group that is not there, never as other lines.
TEST(DeleteBufferLayout, DamageIsNeverReadAsLines) {
  const Shape& shape = DeleteBufferShape();
  const std::string sound = FileOf({{"A"}, {"B", "C"}});
  // The sound file has 2 groups and so 16 slots; its head supplies the offsets at which the cases
  // below do their damage.
  const Head head = *HeadOf(
      shape, 16,
      std::string_view(sound).substr(Head{&shape, 16, 0, 0, 0}.CommitAt(), CommitBytes(shape)),
      sound.size());
  // Overwrites bytes in a copy of the sound file without changing its length, so that all other
  // offsets stay valid.
  auto at = [&](uint64_t offset, const std::string& bytes) {
    return std::string(sound).replace(offset, bytes.size(), bytes);
  };
  std::string letter = CommitText(shape, 2, 3, head.end);
  // "Count=" takes six bytes, so this hits the first character of the group count.
  letter[6] = 'x';
  // Offset 14 is the number of slots, just after the 14 bytes of the mark. Each line here takes 7
  // bytes, as in 0="A" with CR LF, so LinesAt() + 7 is where the second group starts and its key 1
  // stands.
  const std::pair<const char*, std::string> cases[] = {
      {"not the mark", at(0, "X")},
      {"no slots", at(14, "00000000")},
      {"more slots than the file holds", at(14, "99999999")},
      {"a letter in a count", at(head.CommitAt(), letter)},
      {"more groups than slots", at(head.CommitAt(), CommitText(shape, 17, 3, head.end))},
      {"lines ending past the file",
       at(head.CommitAt(), CommitText(shape, 2, 3, sound.size() + 1))},
      {"lines ending inside the head",
       at(head.CommitAt(), CommitText(shape, 2, 3, head.LinesAt() - 1))},
      {"the slot of another group", at(head.SlotAt(1), SlotText(2, {"2", head.end - 10}))},
      {"a size that is not the group's",
       at(head.SlotAt(1), SlotText(1, {"3", head.LinesAt() + 7}))},
      {"a line keyed out of turn", at(head.LinesAt() + 7, "7")},
      {"cut short", sound.substr(0, sound.size() - 1)},
  };
  // Without this, a reader that refuses every file would pass all the cases below.
  ASSERT_TRUE(ReadBack(shape, sound));
  for (const auto& [name, file] : cases) EXPECT_EQ(ReadBack(shape, file), std::nullopt) << name;
  // Nor is a file of the other buffer.
  EXPECT_EQ(ReadBack(UndoBufferShape(), sound), std::nullopt);
}

TEST(DeleteBufferLayout, LinesAreReadOnlyWhenTheyAreExactlyTheGroup) {
  struct Case {
    const char* bytes;
    int first, count;
    std::optional<Lines> lines;
  };
  // Quoted and bare values are both accepted, and zero lines from no bytes is a valid, empty
  // result. A wrong first key, a missing CR LF, leftover bytes or too few lines give nothing, as
  // does a count of INT_MAX with no bytes behind it.
  const Case cases[] = {
      {"3=\" A \"\r\n4=B\r\n", 3, 2, Lines{" A ", "B"}},
      {"", 0, 0, Lines{}},
      {"1=A\r\n", 0, 1, std::nullopt},
      {"0=A", 0, 1, std::nullopt},
      {"0=A\r\nX", 0, 1, std::nullopt},
      {"0=A\r\n", 0, 2, std::nullopt},
      {"", 0, INT_MAX, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(LinesOf(c.bytes, c.first, c.count), c.lines) << c.bytes;
}

}  // namespace
}  // namespace rovo::stack_file_layout
