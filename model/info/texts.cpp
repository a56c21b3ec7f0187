// The model's texts and its list of files.
#include "model/readers.h"

namespace kt::model {
namespace {

/// The text of ModelInfo::Product that the low half of the mode selects. An unknown selector gives the empty text.
bool ReadProductText(SectionReader& section, DWORD mode, std::string_view& text)
{
    switch (LOWORD(mode)) {
    case 0:
    case Raw(TextMode::First): return section.CountedText(text);
    case Raw(TextMode::Personality):
        if (!section.Since(format::kPersonalityVersion)) return false;
        section.CountedText(text);
        return section.CountedText(text);
    default: return true;
    }
}

} // namespace

DWORD ReadStringInfo(Query& query)
{
    SectionReader section;
    if (const DWORD error = FindModelSection(query.image, query.info, section)) return error;

    std::string_view text;
    bool present = true;
    if (format::IsBareText(query.info))
        section.BareText(text);
    else if (query.info == ModelInfo::Product)
        present = ReadProductText(section, query.mode, text);
    else
        present = section.CountedText(text);

    if (!section.Ok()) return ERROR_INVALID_DATA;
    return present ? query.reply.Text(text) : ERROR_NOT_SUPPORTED;
}

DWORD ReadFileListInfo(Query& query)
{
    format::Table<Stored, format::FileRow<Stored>> files;
    if (const DWORD error = query.OpenRows(files)) return error;

    query.PerRow<FILE_RECORD>(kAlways, files.rows, [](auto& record, const auto& file) {
        record.id = file.id;
        record.kind = file.kind;
        SetField(record.name, file.name);
    });
    return query.Result();
}

DWORD ReadTextTableInfo(Query& query)
{
    format::Table<Stored, format::LongTextRow<Stored>> texts;
    if (const DWORD error = query.OpenRows(texts)) return error;

    query.PerRow<LONG_TEXT_RECORD>(kAlways, texts.rows, [](auto& record, const auto& row) {
        record.id = row.id;
        SetField(record.text, row.text);
    });
    return query.Result();
}

} // namespace kt::model
