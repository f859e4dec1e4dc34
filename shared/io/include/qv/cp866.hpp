// Russian console and report texts are stored and written as code page 866
// bytes. Sources are UTF-8 so that a reader can check every word; the
// literal operator _866 turns a UTF-8 literal into its code page 866 bytes at
// compile time:
//
//     using namespace qv::literals;
//     std::string_view msg = "ОТСУТСТВУЕТ ФАЙЛ ИСХОДНЫХ ДАННЫХ!!!"_866;
//
// The mapping covers ASCII, the Cyrillic alphabet (with Ё and ё), the single
// box-drawing lines of the report frames, the degree and number signs. A
// character outside it is a compile error. The table is checked against the C
// library's iconv in the tests.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace qv {

namespace cp866_detail {

template <std::size_t N>
struct Utf8Literal {
  char bytes[N]{};
  consteval Utf8Literal(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) bytes[i] = s[i];
  }
};

consteval unsigned char from_code_point(char32_t c) {
  if (c < 0x80) return static_cast<unsigned char>(c);
  if (c >= 0x0410 && c <= 0x042F) return static_cast<unsigned char>(0x80 + (c - 0x0410));  // А..Я
  if (c >= 0x0430 && c <= 0x043F) return static_cast<unsigned char>(0xA0 + (c - 0x0430));  // а..п
  if (c >= 0x0440 && c <= 0x044F) return static_cast<unsigned char>(0xE0 + (c - 0x0440));  // р..я
  switch (c) {
    case 0x0401: return 0xF0;  // Ё
    case 0x0451: return 0xF1;  // ё
    case 0x00B0: return 0xF8;  // °
    case 0x2116: return 0xFC;  // №
    case 0x2500: return 0xC4;  // ─
    case 0x2502: return 0xB3;  // │
    case 0x250C: return 0xDA;  // ┌
    case 0x2510: return 0xBF;  // ┐
    case 0x2514: return 0xC0;  // └
    case 0x2518: return 0xD9;  // ┘
    case 0x251C: return 0xC3;  // ├
    case 0x2524: return 0xB4;  // ┤
    case 0x252C: return 0xC2;  // ┬
    case 0x2534: return 0xC1;  // ┴
    case 0x253C: return 0xC5;  // ┼
    default: break;
  }
  throw "character has no code page 866 byte in this table";
}

// Decodes the UTF-8 sequence at s[i], advancing i.
consteval char32_t decode(const char* s, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) { ++i; return b0; }
  int extra = (b0 >= 0xF0) ? 3 : (b0 >= 0xE0) ? 2 : 1;
  char32_t c = b0 & (0x3F >> extra);
  ++i;
  for (int k = 0; k < extra; ++k, ++i) c = (c << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
  return c;
}

template <Utf8Literal S>
consteval std::size_t encoded_length() {
  std::size_t n = 0;
  for (std::size_t i = 0; i + 1 < sizeof(S.bytes);) { decode(S.bytes, i); ++n; }
  return n;
}

template <Utf8Literal S>
consteval auto encode() {
  std::array<char, encoded_length<S>() + 1> out{};
  std::size_t n = 0;
  for (std::size_t i = 0; i + 1 < sizeof(S.bytes);)
    out[n++] = static_cast<char>(from_code_point(decode(S.bytes, i)));
  return out;
}

template <Utf8Literal S>
inline constexpr auto encoded = encode<S>();

}  // namespace cp866_detail

namespace literals {
#if defined(__clang__) && __clang_major__ < 15
// Clang before 15 fails on a class literal as the template argument of a
// literal operator in some declarations ("std::string x = std::string(
// "..."_866)"); there the operator takes the characters one by one.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wgnu-string-literal-operator-template"
template <typename C, C... chars>
constexpr std::string_view operator""_866() {
  constexpr char text[] = {chars..., '\0'};
  constexpr cp866_detail::Utf8Literal<sizeof...(chars) + 1> s(text);
  return std::string_view(cp866_detail::encoded<s>.data(), cp866_detail::encoded<s>.size() - 1);
}
#pragma clang diagnostic pop
#else
template <cp866_detail::Utf8Literal S>
consteval std::string_view operator""_866() {
  return std::string_view(cp866_detail::encoded<S>.data(), cp866_detail::encoded<S>.size() - 1);
}
#endif
}  // namespace literals

}  // namespace qv
