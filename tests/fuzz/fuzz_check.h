#pragma once

#include <cstdio>
#include <cstdlib>

namespace zarira::fuzz {

// A property the target must keep for every input: when it fails, libFuzzer keeps
// the input as a crash.
inline void check(bool holds, const char* property)
{
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", property);
        std::abort();
    }
}

}  // namespace zarira::fuzz
