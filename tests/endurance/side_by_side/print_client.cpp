// usage: print_client.exe PRINTER SETTINGS-FILE NUMBER OUTPUT...
// An application that prints one job for each output, which is a file or "-" for the printer's port. The first page
// bears its number, and the second that of the job.
#include "common/system/files.h"
#include "host/system/console.h"
#include "host/system/error.h"
#include "tests/round_trip/sheets.h"

#include <cstdio>

using namespace kt;

int wmain(int count, wchar_t** arguments)
try {
    const host::MessageBoxHandler messages(host::ReportMessage);
    const Bytes settings = ReadWholeFile(arguments[2]).value();
    const int client = std::stoi(arguments[3]);
    int job = 0;
    for (const std::wstring output : std::span(arguments, count).subspan(4)) {
        test::Submit(arguments[1], *reinterpret_cast<const DEVMODEW*>(settings.data()),
                     {test::NumberedPage(client), test::NumberedPage(++job)}, L"Side by side",
                     output == L"-" ? L"" : output);
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "print_client: %s\n", error.what());
    return EXIT_FAILURE;
}
