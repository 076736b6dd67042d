#include <cstdio>

int main() {
  std::puts("korbalt-cli: no commands yet");
  return 0;
}
