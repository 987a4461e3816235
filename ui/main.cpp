#include <cstdio>

int main() {
  std::puts("ostravell: the main window is not built yet.");
  return 0;
}
