/*
 * Keeps a table of editor windows in a shared area: a count, a counter for untitled documents,
 * then a handle and a path for each slot. A handle of 0 marks a free slot. Registering, counting
 * and listing first sweep out slots whose window has died, so they work on a fresh count. Each
 * object remembers the slot it took, and later path changes go to that slot.
 */
#include "rovo/core/window/shared_window_list.h"

#include <memory>

#include "platform/process_paths.h"
#include "platform/window_bus/window_bus.h"
#include "rovo/core/window/area_fields.h"

namespace rovo {
namespace {

constexpr size_t kCount = 0;
constexpr size_t kNextUntitled = 4;
constexpr size_t kHandles = 8;
// The 100 handles of 4 bytes from offset 8 end at 408, and 100 paths of 256 bytes from there end
// at 26008, the size of the area.
constexpr size_t kPaths = 408;

size_t HandleAt(int slot) {
  return kHandles + 4 * static_cast<size_t>(slot);
}
size_t PathAt(int slot) {
  return kPaths + area::kPathBytes * static_cast<size_t>(slot);
}

}  // namespace

SharedWindowList::SharedWindowList() {
  auto bus = std::make_shared<platform::WindowBus>();
  // The lambda shares ownership of the bus, which therefore lives as long as the stored test does.
  alive_ = [bus](uint32_t handle) { return bus->IsAlive(handle); };
}

bool SharedWindowList::Open() {
  if (!area_.Open(kWindowListAreaName, kWindowListAreaSize, &created_, platform::RuntimeFolder())) {
    return false;
  }
  // Nothing but the counter is written here; free slots rely on a new area reading as zeros.
  if (created_) area_.With([](uint8_t* a) { area::Put32(a, kNextUntitled, 1); });
  return true;
}

void SharedWindowList::ReclaimDeadSlots(uint8_t* a) {
  uint32_t count = 0;
  for (int slot = 0; slot < kWindowSlots; ++slot) {
    uint32_t handle = area::Get32(a, HandleAt(slot));
    if (handle != 0 && slot != own_slot_ && !alive_(handle)) {
      area::Put32(a, HandleAt(slot), 0);
      area::PutPath(a, PathAt(slot), "");
      handle = 0;
    }
    if (handle != 0) ++count;
  }
  // Counted afresh from the slots, so an editor that died without unregistering no longer counts.
  area::Put32(a, kCount, count);
}

SharedWindowList::Registration SharedWindowList::RegisterWindow(uint32_t handle) {
  Registration result = Registration::kAlone;
  area_.With([&](uint8_t* a) {
    ReclaimDeadSlots(a);
    // Once this callback runs, kAlone is ruled out; kFull stands unless the loop finds a free
    // slot.
    result = Registration::kFull;
    for (int slot = 0; slot < kWindowSlots; ++slot) {
      if (area::Get32(a, HandleAt(slot)) != 0) continue;
      area::Put32(a, HandleAt(slot), handle);
      area::PutPath(a, PathAt(slot), current_path_);
      area::Put32(a, kCount, area::Get32(a, kCount) + 1);
      own_slot_ = slot;
      result = Registration::kRegistered;
      return;
    }
  });
  return result;
}

void SharedWindowList::UnregisterWindow() {
  if (own_slot_ < 0) return;
  area_.With([&](uint8_t* a) {
    area::Put32(a, HandleAt(own_slot_), 0);
    area::PutPath(a, PathAt(own_slot_), "");
    uint32_t count = area::Get32(a, kCount);
    // An unsigned 0 - 1 would wrap to 4294967295, so the count stops at 0.
    area::Put32(a, kCount, count > 0 ? count - 1 : 0);
  });
  own_slot_ = -1;
}

int SharedWindowList::WindowCount() {
  int count = 0;
  area_.With([&](uint8_t* a) {
    ReclaimDeadSlots(a);
    count = static_cast<int>(area::Get32(a, kCount));
  });
  return count;
}

int SharedWindowList::NextUntitledNumber() {
  int number = 0;
  if (!area_.With([&](uint8_t* a) {
        number = static_cast<int>(area::Get32(a, kNextUntitled));
        area::Put32(a, kNextUntitled, static_cast<uint32_t>(number) + 1);
      })) {
    // Without the shared counter, numbers come from this object's own counter, which also starts
    // at 1.
    number = alone_untitled_++;
  }
  return number;
}

void SharedWindowList::SetWindowPath(const std::string& path) {
  current_path_ = path;
  // Before registration the path is just remembered; RegisterWindow then writes it into the new
  // slot.
  if (own_slot_ < 0) return;
  area_.With([&](uint8_t* a) { area::PutPath(a, PathAt(own_slot_), path); });
}

std::vector<ListedWindow> SharedWindowList::ListWindows(int n) {
  std::vector<ListedWindow> windows;
  area_.With([&](uint8_t* a) {
    ReclaimDeadSlots(a);
    size_t limit = static_cast<size_t>(std::min<int>(n, static_cast<int>(area::Get32(a, kCount))));
    for (int slot = 0; slot < kWindowSlots && windows.size() < limit; ++slot) {
      uint32_t handle = area::Get32(a, HandleAt(slot));
      if (handle != 0) windows.push_back({handle, area::GetPath(a, PathAt(slot))});
    }
  });
  return windows;
}

bool SharedWindowList::Close() {
  // The slot is cleared first, while the area is still open for writing.
  UnregisterWindow();
  return area_.Close();
}

}  // namespace rovo
