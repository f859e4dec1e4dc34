// Entry functions of the record layer's fuzz targets. Each takes one input
// of any bytes, drives the layer with it, and aborts with a message when the
// layer breaks one of its promises; the fuzzers (built with libFuzzer) and
// the replay of the stored corpus in the tests both call them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qv::fuzz {

// The free-format reader and the text reader: the first bytes plan a few
// read statements (their variables), the rest is the file they read.
int reader(const std::uint8_t* data, std::size_t size);

// The format parser and the formatted and free-format writers: the first
// byte gives the length of the format text that follows it, the rest are
// the items of one write statement.
int format(const std::uint8_t* data, std::size_t size);

}  // namespace qv::fuzz
