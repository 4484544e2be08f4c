// A display that takes connections and never answers them, as a hung X server does.
// Listens on the loopback port of the first free display number from 100 on, prints that
// number, and holds every connection open until it is killed. Usage: silent_display
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <vector>

int main() {
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  if (listener < 0) return 1;
  int number = 100;
  for (; number < 1000; ++number) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(6000 + number));
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) break;
  }
  if (number == 1000 || listen(listener, 8) != 0) {
    std::perror("silent_display");
    return 1;
  }
  std::printf("%d\n", number);
  std::fflush(stdout);
  std::vector<int> held;
  for (;;) {
    const int connection = accept(listener, nullptr, nullptr);
    if (connection >= 0) held.push_back(connection);
  }
}
