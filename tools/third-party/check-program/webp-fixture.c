/* Writes the check's picture as a lossless WebP, with the build machine's libwebp. */
#include <stdio.h>
#include <webp/encode.h>

int main(int argc, char** argv) {
  static const unsigned char pixels[] = {255, 0,  0,  255, 0,   255, 0,  128, 0, 0, 255, 255,
                                         10,  20, 30, 255, 200, 100, 50, 255, 0, 0, 0,   0};
  unsigned char* webp = NULL;
  size_t size = WebPEncodeLosslessRGBA(pixels, 3, 2, 3 * 4, &webp);
  FILE* file = argc == 2 ? fopen(argv[1], "wb") : NULL;
  int written = size && file && fwrite(webp, 1, size, file) == size && fclose(file) == 0;
  WebPFree(webp);
  return written ? 0 : 1;
}
