// Taking keys from the queue, and the end of a run, which waits for one more key.
#include <chrono>

#include "runtime/runtime.h"
#include "runtime/screen_runtime.h"

using namespace std::chrono_literals;

std::string ReadKey() {
  runtime::Key key;
  if (!runtime::TheRuntime().keys.Pop(key)) return "";
  return key.Text();
}

std::string WaitKeys(int count, SourceLine where) {
  if (count != 1) {
    runtime::RaiseError(runtime::ErrorNumber::kIllegalFunctionCall, where);
    return "";
  }
  const runtime::Key key = runtime::TakeKeyWaiting(10ms);
  return std::string(1, static_cast<char>(key.bytes[0]));
}

void EndProgram() {
  runtime::Runtime& rt = runtime::TheRuntime();
  {
    const runtime::LockedPage page = rt.LockPage();
    // Blanks print as whole cells of colour 0 whatever the text colour.
    page->SetTextCursor(30, 1);
    page->PrintText(std::string(80, ' '), false);
    page->SetTextCursor(30, 1);
    page->PrintText("Press any key to continue", false);
  }
  runtime::PageChanged();
  rt.keys.Clear();
  runtime::TakeKeyWaiting(100ms);
  runtime::EndRun(0);
}
