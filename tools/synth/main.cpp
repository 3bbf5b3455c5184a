/*
 * Hands a source and an output path to the baker, and turns a standard exception into a message
 * and a failing exit code.
 */
#include <cstdlib>
#include <exception>
#include <iostream>

#include "tools/synth/bake.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: synth SOURCE.score|SOURCE.sound OUTPUT.ogg\n";
        return EXIT_FAILURE;
    }
    try {
        synth::bake(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
