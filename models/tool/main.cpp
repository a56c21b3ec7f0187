// Writes the data files of the sample model and its variants: write_models SAMPLE MINIMAL DESPOOLING
#include "common/system/files.h"
#include "models/sample.h"

#include <cstdio>

int wmain(int argc, wchar_t** argv)
{
    using namespace kt::models;
    const Model models[] = {SampleModel(), MinimalModel(), DespoolingModel()};
    if (argc != 1 + std::ssize(models)) {
        std::fputs("usage: write_models SAMPLE MINIMAL DESPOOLING\n", stderr);
        return 2;
    }

    for (const Model& model : models) {
        if (!kt::ReplaceWholeFile(*++argv, WriteModel(model))) {
            std::fprintf(stderr, "write_models: cannot write %ls\n", *argv);
            return 1;
        }
    }
    return 0;
}
