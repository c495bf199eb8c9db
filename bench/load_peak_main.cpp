// Loads one file into txtBEfore as the program does and prints the peak
// resident memory of this process before and after:
//   loaded=<bytes in the box> peak_before=<bytes> peak=<bytes>
// Being a process of its own, nothing else it ever held counts in the peak.

#include "bench_controls.h"
#include "peak_memory.h"
#include "text_load.h"

#include <cstdio>

int main(int argc, char** argv)
{
    using namespace quorvel;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    const std::uint64_t before = bench::peakResidentBytes();
    bench::BenchControls controls;
    loadTextFile(argv[1], controls);
    if (!controls.lastMessage.empty()) {
        std::fprintf(stderr, "%s\n", controls.lastMessage.c_str());
        return 1;
    }
    const std::uint64_t after = bench::peakResidentBytes();
    std::printf("loaded=%zu peak_before=%llu peak=%llu\n", controls.text(TextBox::Before).size(),
                static_cast<unsigned long long>(before), static_cast<unsigned long long>(after));
    return 0;
}
