// Draws the README's pictures with the headless runtime: the live clock saying the time
// in words, and a learning turn answered right. The tutor runs exactly as in the window;
// only the clock and the keys are scripted.
//
// Usage: screenshots <output folder>
#include <chrono>
#include <cstdio>
#include <string>

#include "runtime/headless/headless_backend.h"
#include "runtime/png_writer.h"
#include "runtime/runtime.h"
#include "shell/shell.h"
#include "texts/shared_texts.h"
#include "words/words.h"

namespace {

using namespace std::chrono_literals;
using runtime::HeadlessBackend;

std::chrono::microseconds At(int hour, int minute, int second) {
  return std::chrono::hours(hour) + std::chrono::minutes(minute) + std::chrono::seconds(second);
}

// Runs the tutor from start-up until the backend's time limit and writes the page.
bool RunAndSave(const std::string& path) {
  try {
    MainRoutine();
  } catch (const runtime::EndSignal&) {
  }
  if (runtime::WritePagePng(runtime::TheRuntime().LockPage()->pixels(), path)) return true;
  std::fprintf(stderr, "screenshots: cannot write %s\n", path.c_str());
  return false;
}

bool LiveClockWithWords(const std::string& folder) {
  HeadlessBackend backend;
  runtime::Install(backend);
  backend.SetTimeOfDay(10, 9, 57);
  backend.TypeAt(At(10, 9, 57) + 500ms, "t");
  backend.EndAt(At(10, 10, 8) + 500ms);
  return RunAndSave(folder + "/live-clock.png");
}

bool LearningTurn(const std::string& folder) {
  HeadlessBackend backend;
  runtime::Install(backend);
  backend.SetTimeOfDay(16, 41, 20);
  backend.TypeAt(At(16, 41, 20) + 500ms, "l");
  std::string answer;
  bool answering = false;
  // The entry waits on row 26 after its opening: type, a key at a time, what a good reader
  // would answer. ReadTime sets the text colour, so the entry's colour is put back.
  backend.onSleep = [&](HeadlessBackend& b) {
    int row = 0;
    int column = 0;
    int colour = 0;
    {
      const runtime::LockedPage page = runtime::TheRuntime().LockPage();
      row = page->cursorRow();
      column = page->cursorColumn();
      colour = page->textColour();
    }
    if (!answering && row == 26 && column == 9) {
      std::string hour = hourText;
      const std::string sentence = ReadTime(hour, minuteText);
      SetColor(colour);
      answer = sentence.substr(5, sentence.size() - 6) + "\r";
      answering = true;
    }
    if (answering && !answer.empty() && b.Type(answer.substr(0, 1))) answer.erase(0, 1);
  };
  backend.EndAt(At(16, 41, 40));
  return RunAndSave(folder + "/learning-turn.png");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: screenshots <output folder>\n");
    return 2;
  }
  return LiveClockWithWords(argv[1]) && LearningTurn(argv[1]) ? 0 : 1;
}
