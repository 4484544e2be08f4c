/*
 * Holds the single runtime, built on first use, and routes errors, key waits, page-change notices
 * and the end of a run to whichever backend Install set last.
 */
#include "runtime/runtime.h"

#include <cstdlib>

namespace runtime {

std::string_view ErrorMessage(ErrorNumber number) {
  switch (number) {
    case ErrorNumber::kIllegalFunctionCall:
      return "Illegal function call";
    case ErrorNumber::kOverflow:
      return "Overflow";
  }
  return "Unprintable error";  // no such number is ever raised
}

Runtime& TheRuntime() {
  static Runtime runtime;
  return runtime;
}

void Install(Backend& backend) {
  Runtime& runtime = TheRuntime();
  // The handle is a temporary, so the page lock is let go at the end of this statement.
  runtime.LockPage()->Reset();
  runtime.keys.Clear();
  runtime.random.Reset();
  runtime.lastTimeOfDay = -1;
  runtime.backend = &backend;
}

void RaiseError(ErrorNumber number, const SourceLine& where) {
  const RuntimeError error{number, static_cast<int>(where.line())};
  Backend& backend = *TheRuntime().backend;
  if (backend.ReportError(error) == ErrorChoice::kEnd) EndRun(1);
}

Key TakeKeyWaiting(std::chrono::microseconds poll) {
  Runtime& runtime = TheRuntime();
  Key key;
  while (!runtime.keys.Pop(key)) runtime.backend->WaitForKey(poll);
  return key;
}

void PageChanged() {
  // Does nothing while no backend is installed, unlike the other calls here.
  if (Backend* backend = TheRuntime().backend) backend->PageChanged();
}

void EndRun(int status) {
  TheRuntime().backend->EndProcess(status);
  std::abort();  // a backend's EndProcess never comes back
}

}  // namespace runtime
