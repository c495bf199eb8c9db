// Loads one file into txtBEfore as the program does and prints the memory
// this process had resident before and its peak after, in bytes:
//   loaded=<bytes in the box> peak=<bytes> resident_before=<bytes>
// Being a process of its own, nothing else it ever held counts in the peak.

#include "bench_controls.h"
#include "measuring_child.h"
#include "peak_memory.h"
#include "text_load.h"

#include <cstdio>
#include <iostream>

int main(int argc, char** argv)
{
    using namespace quorvel;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    bench::BenchControls controls;
    const std::uint64_t before = bench::residentBytes();
    loadTextFile(argv[1], controls);
    if (!controls.lastMessage.empty()) {
        std::fprintf(stderr, "%s\n", controls.lastMessage.c_str());
        return 1;
    }
    bench::printChildFigures(std::cout, {{"loaded", controls.text(CipherBox::Before).size()},
                                         {"resident_before", before},
                                         {"peak", bench::peakResidentBytes()}});
    return 0;
}
