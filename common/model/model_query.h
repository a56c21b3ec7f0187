// Typed questions to the printer model. The record's type picks the info and the mode:
//
//     auto a4 = QueryOne<PAPER_RECORD>(binding, DMPAPER_A4);
//     for (const SOURCE_RECORD& tray : QueryAll<SOURCE_RECORD>(binding, ModelInfo::OptionalTrays))
//     std::string vendor = QueryText(binding, ModelInfo::Vendor);
//
// A record that several infos answer needs the info named. Whatever goes wrong, the model just has no such data.
#pragma once

#include "common/base/strings.h"
#include "common/model/model_data.h"

#include <concepts>
#include <optional>
#include <string>
#include <vector>

namespace kt {

/// Whatever answers like mdGetMyPrinterInfo with its image already given: a MODEL_BINDING, or a lambda.
template <class Source>
concept ModelSource = std::is_invocable_r_v<DWORD, const Source&, ModelInfo, int16_t, DWORD, void*, DWORD*, DWORD*>;

/// Selects rows by a number, or by an enumerator such as ModelFile::JbigCodec.
struct ModelItem {
    constexpr ModelItem(std::integral auto number) : id(static_cast<int16_t>(number)) {}

    template <class Key>
    requires std::is_enum_v<Key>
    constexpr ModelItem(Key key) : id(static_cast<int16_t>(key)) {}

    int16_t id;
};

template <class Record>
concept AnsweredByOneInfo = (std::size(Record::kQuestions) == 1);

/// Asks for the size, then for the records. Answers the Win32 error; `records` is empty unless that is 0.
template <class Record>
DWORD QueryInto(std::vector<Record>& records, const ModelSource auto& model, ModelInfo info, ModelItem item = kAllItems)
{
    const DWORD mode = ModeOf<Record>(info);
    DWORD size = 0;
    DWORD count = 0;
    records.clear();
    if (const DWORD error = model(info, item.id, mode, nullptr, &size, &count)) return error;
    if (size == 0) return ERROR_SUCCESS;

    records.resize(RoundUp<size_t>(size, sizeof(Record)) / sizeof(Record));
    const DWORD error = model(info, item.id, mode, records.data(), &size, &count);
    records.resize(error ? 0 : std::min<size_t>(count, records.size()));
    return error;
}

template <class Record>
std::vector<Record> QueryAll(const ModelSource auto& model, ModelInfo info, ModelItem item = kAllItems)
{
    std::vector<Record> records;
    QueryInto(records, model, info, item);
    return records;
}

/// The first record of the answer. Mind that an item of 0 selects every row, and so gives the first one.
template <class Record>
std::optional<Record> QueryOne(const ModelSource auto& model, ModelInfo info, ModelItem item = kAllItems)
{
    const auto records = QueryAll<Record>(model, info, item);
    return records.empty() ? std::nullopt : std::optional(records.front());
}

/// The same, with a record of zeros where the model has none: for flags, whose absence means "not offered".
template <class Record>
Record QueryOrZero(const ModelSource auto& model, ModelInfo info, ModelItem item = kAllItems)
{
    return QueryOne<Record>(model, info, item).value_or(Record{});
}

template <AnsweredByOneInfo Record>
std::vector<Record> QueryAll(const ModelSource auto& model, ModelItem item = kAllItems)
{
    return QueryAll<Record>(model, Record::kQuestions[0].info, item);
}

template <AnsweredByOneInfo Record>
std::optional<Record> QueryOne(const ModelSource auto& model, ModelItem item = kAllItems)
{
    return QueryOne<Record>(model, Record::kQuestions[0].info, item);
}

template <AnsweredByOneInfo Record>
Record QueryOrZero(const ModelSource auto& model, ModelItem item = kAllItems)
{
    return QueryOrZero<Record>(model, Record::kQuestions[0].info, item);
}

/// The options of one class. A class is itself a ModelInfo, which the overloads above would take for the info to ask.
std::vector<INSTALLABLE_OPTION> QueryOptionsOfClass(const ModelSource auto& model, OptionClass optionClass)
{
    return QueryAll<INSTALLABLE_OPTION>(model, ModelInfo::InstallableOptions, optionClass);
}

/// An ANSI text of the model; empty when it has none.
std::string QueryText(const ModelSource auto& model, ModelInfo info, TextMode mode = TextMode::First)
{
    DWORD size = 0;
    DWORD count = 0;
    if (model(info, kAllItems, Raw(mode), nullptr, &size, &count) != ERROR_SUCCESS) return {};

    std::string text(size, '\0');
    if (model(info, kAllItems, Raw(mode), text.data(), &size, &count) != ERROR_SUCCESS) return {};
    return text.c_str();
}

/// The name of a file that comes with the driver; empty when the model lists none.
std::wstring QueryFileName(const ModelSource auto& model, ModelFile file)
{
    return CompanionFileName(QueryOrZero<FILE_RECORD>(model, file));
}

} // namespace kt
