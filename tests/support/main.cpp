// On Windows, SDL's own start of the program comes first, and gives main its arguments in UTF-8.
#include <SDL_main.h>

#include <gmock/gmock.h>

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
