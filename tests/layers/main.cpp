// Checks that every include under the given source folder points down the layers, and names each one that does not.
#include <iostream>

#include "layers/LayerRules.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: brisken-layers SOURCE_FOLDER\n";
        return 2;
    }
    const auto faults = brisken::layers::FindFaults(argv[1]);
    for (const auto& fault : faults) std::cout << fault.Describe() << '\n';
    if (!faults.empty()) std::cout << faults.size() << " includes break the layers\n";
    return faults.empty() ? 0 : 1;
}
