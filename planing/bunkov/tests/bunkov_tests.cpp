#include <gtest/gtest.h>
#include "BUNKOV.hpp"
TEST(Bunkov, Builds) {}
