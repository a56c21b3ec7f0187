/*
 * Checks the model data file from the outside: the installed KTSAMPLE.MDT must equal, byte for
 * byte, what WriteModel makes of the sample model, and images that do not fit their header must be
 * refused. The later cases build a DataFile in memory and question it through a binding, for file
 * names and for the name ids that the resource DLL has to hold.
 */
#include "common/system/files.h"
#include "tests/model/asking.h"

namespace kt::test {

TEST_CASE("the installed data file is the sample model and names the driver's modules")
{
    const ModelImage image = ReadModelData(DriverFile(L"KTSAMPLE.MDT"));
    REQUIRE(image);
    CHECK(std::ranges::equal(ImageBytes(*CopyModelData(image.get())), WriteModel(models::SampleModel())));
    CHECK(GetModuleFileNameOf(*image, DriverModule::Model) == L"KTMODEL.DLL");
    CHECK(GetModuleFileNameOf(*image, DriverModule::Interface) == L"KTSHEETS2k.Dll");
    CHECK(GetModuleFileNameOf(*image, DriverModule::Spare).empty());
    CHECK(GetModuleFileNameOf(*image, DriverModule(4)).empty());
}

TEST_CASE("a file whose header does not fit it is refused, and a name that runs out of it is no name")
{
    // The section is eight letters with no terminating zero, so reading a name from it would run
    // past its end; the answer has to be an empty name.
    DataFile file(1, Bytes(8, 'x'));
    CHECK(GetModelModuleName(file.Header(), DriverModule::Model).empty());
    CHECK(ModelImageFrom(file.bytes));
    CHECK_FALSE(ModelImageFrom(ByteSpan(file.bytes).first(file.bytes.size() - 1)));
    // A table end equal to the file size is already refused, even though every byte of the file is
    // there.
    file.Header().tableEnd = file.bytes.size();
    CHECK_FALSE(ModelImageFrom(file.bytes));
}

TEST_CASE("a listed name becomes a file name without ever being a format")
{
    models::Model model;
    model.files = {{ModelFile::PortTool, FileNameKind::LibraryBase, "PORT"},
                   {ModelFile::VersionIni, FileNameKind::Pattern, "V%n%s%s.INI"}};
    const DataFile file(model);
    CHECK(QueryFileName(file.Binding(), ModelFile::PortTool) == L"PORT2k.Dll");
    // Only the first %s gives way to 2K. The %n and the second %s stay as plain characters, which
    // they could not if the name were used as a format string.
    CHECK(QueryFileName(file.Binding(), ModelFile::VersionIni) == L"V%n2K%s.INI");
    CHECK(QueryFileName(file.Binding(), ModelFile::JbigCodec).empty());

    std::vector<FILE_RECORD> files;
    // A binding without a module has no export to call, and that is reported before the data
    // matters.
    CHECK(QueryInto(files, MODEL_BINDING{nullptr, file.Binding().data}, ModelInfo::Files) == ERROR_PROC_NOT_FOUND);
}

TEST_CASE("every name that the sample model gives has a text")
{
    const Library resources(LoadLibraryExW(DriverFile(L"KTRES.DLL").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
    const DataFile file(models::SampleModel());
    const MODEL_BINDING model = file.Binding();
    const auto check = [&](uint16_t id) {
        // LoadStringW cuts a longer text to the buffer and still returns a positive count, so this
        // finds missing or empty strings, not long ones.
        wchar_t text[64];
        CHECK_MESSAGE(LoadStringW(resources.get(), id, text, std::size(text)) > 0, id);
    };
    for (const ModelQuestion& question : NAMED_ITEM::kQuestions)
        for (const auto& row : QueryAll<NAMED_ITEM>(model, question.info))
            check(row.nameId);
    // Options of the DeptCode class carry 0 as their name id, so there is no string to look for.
    for (const auto& row : QueryAll<INSTALLABLE_OPTION>(model))
        if (row.optionClass != ModelInfo::DeptCode) check(row.nameId);
    for (const auto& row : QueryAll<FINISHER_BIN_SUMMARY>(model))
        check(row.nameId);
    for (const auto& row : QueryAll<PUNCH_RECORD>(model))
        check(row.punch.nameId);
    for (const auto& row : QueryAll<STAPLE_RECORD>(model))
        check(row.staple.nameId);
    for (const auto& row : QueryAll<DUPLEX_NAMES>(model))
        check(row.withMarginNameId);
    for (const auto& row : QueryAll<RESOLUTION_RECORD>(model))
        check(row.nameId);
    for (const auto& row : QueryAll<RENDER_MODE_RECORD>(model))
        check(row.nameId);
    for (const auto& row : QueryAll<RESOURCE_RECORD>(model))
        check(row.resourceId);
}

} // namespace kt::test
