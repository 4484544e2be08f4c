#include "runtime/runtime.h"

#include <cstdlib>

namespace runtime {

namespace {

std::string ErrorMessage(int number) {
  switch (number) {
    case 5:
      return "Illegal function call";
    case 6:
      return "Overflow";
    case 7:
      return "Out of memory";
    case 11:
      return "Division by zero";
    default:
      return "Unprintable error";
  }
}

}  // namespace

Runtime& TheRuntime() {
  static Runtime runtime;
  return runtime;
}

void Install(Backend& backend) {
  Runtime& runtime = TheRuntime();
  runtime.LockPage()->Reset();
  runtime.keys.Clear();
  runtime.random.Reset();
  runtime.lastTimeOfDay = -1;
  runtime.backend = &backend;
}

void RaiseError(int number, const SourceLine& where) {
  const RuntimeError error{number, ErrorMessage(number), static_cast<int>(where.line())};
  Backend& backend = *TheRuntime().backend;
  if (backend.ReportError(error) == ErrorChoice::kEnd) EndRun(1);
}

void PageChanged() {
  if (Backend* backend = TheRuntime().backend) backend->PageChanged();
}

void EndRun(int status) {
  TheRuntime().backend->EndProcess(status);
  std::abort();  // a backend's EndProcess never comes back
}

}  // namespace runtime
