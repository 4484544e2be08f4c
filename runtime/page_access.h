// How the page operations reach the page: the lock taken once per operation, and error 5
// reported after letting go of it (the error box waits for a person, and the presenter
// must go on drawing meanwhile).
#pragma once

#include "runtime/runtime.h"

namespace runtime {

template <typename Action>
void OnPage(const SourceLine& where, Action action) {
  PageResult result;
  {
    const LockedPage page = TheRuntime().LockPage();
    result = action(*page);
  }
  PageChanged();
  if (result == PageResult::kIllegalCall) RaiseError(ErrorNumber::kIllegalFunctionCall, where);
}

}  // namespace runtime
