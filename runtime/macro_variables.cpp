// Locators are handed out in rising order and skip those in use, so a reference to a
// variable that has ended stays unknown for a long while instead of naming a newcomer;
// either way it can only ever reach a live variable.
#include "runtime/macro_variables.h"

#include <mutex>
#include <unordered_map>

#include "runtime/screen_runtime.h"

namespace runtime {

namespace {

struct Registry {
  std::mutex lock;
  std::unordered_map<std::uint16_t, const MacroVariable*> live;
  std::uint16_t next = 1;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

std::optional<std::int16_t> ReadMacroVariable(std::uint16_t locator) {
  Registry& registry = TheRegistry();
  std::lock_guard guard(registry.lock);
  const auto found = registry.live.find(locator);
  if (found == registry.live.end()) return std::nullopt;
  return static_cast<std::int16_t>(*found->second);
}

}  // namespace runtime

MacroVariable::MacroVariable() {
  runtime::Registry& registry = runtime::TheRegistry();
  std::lock_guard guard(registry.lock);
  // 65535 live variables at once would be a program fault far beyond this tutor's few.
  while (registry.next == 0 || registry.live.contains(registry.next)) ++registry.next;
  locator_ = registry.next++;
  registry.live.emplace(locator_, this);
}

MacroVariable::~MacroVariable() {
  runtime::Registry& registry = runtime::TheRegistry();
  std::lock_guard guard(registry.lock);
  registry.live.erase(locator_);
}
