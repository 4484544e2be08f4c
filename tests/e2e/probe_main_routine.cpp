// A program built only for the end-to-end tests: the real window and runtime, driven by
// commands read from standard input, reporting what the runtime gave it on standard
// output, so a test can type keys into the window and see the bytes that arrived.
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "runtime/runtime.h"
#include "runtime/screen_runtime.h"
#include "shell/shell.h"

namespace {

void Say(const std::string& text) {
  std::cout << text << std::endl;
}

std::string Hex(const std::string& bytes) {
  std::string text;
  char piece[4];
  for (const char c : bytes) {
    std::snprintf(piece, sizeof piece, text.empty() ? "%02x" : " %02x",
                  static_cast<unsigned char>(c));
    text += piece;
  }
  return text;
}

// Each key as it is read, one per line, until a full stop.
void EchoKeys() {
  for (;;) {
    const std::string key = ReadKey();
    if (key.empty()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      continue;
    }
    Say("key " + Hex(key));
    if (key == ".") return;
  }
}

// Prints for four seconds without looking at the keys, then reports those that came.
void DrawThenReadKeys() {
  Say("drawing");
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(4);
  int colour = 1;
  while (std::chrono::steady_clock::now() < end) {
    SetColor(colour);
    colour = colour % 15 + 1;
    SetTextCursor(1, 1);
    for (int row = 0; row < 29; ++row) PrintText(std::string(80, '#'));
  }
  Say("drawn");
  for (std::string key = ReadKey(); !key.empty(); key = ReadKey()) Say("key " + Hex(key));
  Say("no more keys");
}

}  // namespace

void MainRoutine() {
  SetScreenMode(12);
  Say("ready");
  std::string command;
  while (std::getline(std::cin, command)) {
    if (command == "keys") {
      EchoKeys();
    } else if (command == "draw") {
      DrawThenReadKeys();
    } else if (command == "wait") {
      Say("waiting");
      Say("waited " + Hex(WaitKeys(1)));
    } else if (command == "line") {
      SetTextCursor(10, 5);
      PrintText("> ");
      Say("entry");
      Say("line " + Hex(InputLine()));
    } else if (command == "error") {
      Say("error");
      SetColor(99);
      Say("continued");
    } else if (command == "memory") {
      Say("allocating");
      std::vector<char> huge(std::size_t{1} << 60);
      Say("allocated " + std::to_string(huge.size()));
    } else if (command == "memory-in-drawing") {
      // Memory runs out while a drawing operation holds the page, with the presenter
      // woken to wait for it.
      const runtime::LockedPage drawing = runtime::TheRuntime().LockPage();
      drawing->SetPixel(15, Point{1, 1});
      runtime::PageChanged();
      Say("allocating");
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      std::vector<char> huge(std::size_t{1} << 60);
      Say("allocated " + std::to_string(huge.size()));
    } else if (command == "tone") {
      PlayTone(500, 3);
      Say("toned");
    } else if (command == "end") {
      Say("ending");
      EndProgram();
    }
  }
  EndProgram();
}
