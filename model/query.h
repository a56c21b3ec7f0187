// One call of mdGetMyPrinterInfo. A reader opens its section and then offers the query each of its modes, with the
// format version that the mode needs; the one that was asked for answers.
#pragma once

#include "model/reply.h"
#include "model/section_reader.h"

#include <optional>

namespace kt::model {

inline constexpr uint16_t kAlways = 0;

/// What a flattened mode answers when it found no record. They all differ.
enum class WhenEmpty { Succeed, NotFound, NotFoundWithBuffer };

struct FlatRules {
    Unwritten unwritten;
    WhenEmpty whenEmpty;
    bool countsPartialAnswer = false;
};

/// The answer of a mode in which one row yields any number of records. They are written as long as they fit.
template <class Record>
class FlatAnswer {
public:
    FlatAnswer(Reply& reply, int16_t item, FlatRules rules) : reply_(reply), item_(item), rules_(rules) {}

    /// An item selects the first row of its id that yields something.
    bool Wants(int32_t id) const { return item_ == kAllItems || (id == item_ && total_ == 0); }

    /// Announces records that are written all or not at all. Answers whether they are to be `Put`.
    bool Reserve(uint64_t count)
    {
        total_ += count;
        return reply_.Holds(total_ * sizeof(Record));
    }

    void Put(auto&& fill) { reply_.Put<Record>(rules_.unwritten, fill); }

    void PutEach(const auto& entries, auto&& fill)
    {
        for (const auto& entry : entries)
            Put([&](Record& record) { fill(record, entry); });
    }

    void Add(auto&& fill)
    {
        if (Reserve(1)) Put(fill);
    }

    void AddEach(const auto& entries, auto&& fill)
    {
        if (Reserve(entries.size())) PutEach(entries, fill);
    }

    DWORD End()
    {
        const uint64_t bytes = total_ * sizeof(Record);
        const DWORD result =
            reply_.Holds(bytes) ? reply_.End(ERROR_SUCCESS) : reply_.ReportSize(bytes, rules_.countsPartialAnswer);
        const bool emptyFails = rules_.whenEmpty == WhenEmpty::NotFound ||
                                (rules_.whenEmpty == WhenEmpty::NotFoundWithBuffer && !reply_.IsSizeQuery());
        return total_ == 0 && emptyFails ? ERROR_NOT_FOUND : result;
    }

private:
    Reply& reply_;
    int16_t item_;
    FlatRules rules_;
    uint64_t total_ = 0;
};

/// How an item picks its row, and how large a buffer it needs.
enum class Selection { ById, ByIdSizedForAll, ByPosition };

class Query {
public:
    Query(const MODEL_DATA* image, ModelInfo info, int16_t item, DWORD mode, Reply reply)
        : image(image), info(info), item(item), mode(mode), reply(reply)
    {}

    const MODEL_DATA* const image;
    const ModelInfo info;
    const int16_t item;
    const DWORD mode;
    Reply reply;

    bool Since(uint16_t version) const { return FormatVersionOf(image) >= version; }

    /// Reads the whole section, so that damage anywhere in it is found before anything is answered.
    DWORD Open(auto& section) const
    {
        SectionReader reader;
        if (const DWORD error = FindModelSection(image, info, reader)) return error;
        reader(section);
        return reader.Ok() ? ERROR_SUCCESS : ERROR_INVALID_DATA;
    }

    /// The same for a section that counts as absent without rows.
    DWORD OpenRows(auto& section) const
    {
        if (const DWORD error = Open(section)) return error;
        return section.rows.empty() ? ERROR_NOT_SUPPORTED : ERROR_SUCCESS;
    }

    template <class Record>
    bool Asks(uint16_t since = kAlways) const
    {
        return mode != 0 && mode == ModeOf<Record>(info) && Since(since);
    }

    /// Offers a mode of one record, which `fill` writes over the caller's bytes.
    template <class Record>
    void Single(uint16_t since, auto&& fill)
    {
        if (Asks<Record>(since)) result_ = reply.Single<Record>(Unwritten::Kept, fill);
    }

    /// Offers a mode whose one record is written whole.
    template <class Record>
    void Whole(uint16_t since, const Record& value)
    {
        Single<Record>(since, [&](Record& record) { record = value; });
    }

    /// Offers a mode of one cleared record for each row, which `fill(record, row)` writes.
    template <class Record>
    void PerRow(uint16_t since, const auto& rows, auto&& fill, Selection selection = Selection::ById)
    {
        if (!Asks<Record>(since)) return;
        if (!StartRows(sizeof(Record), item == kAllItems || selection == Selection::ByIdSizedForAll ? rows.size() : 1))
            return;

        int32_t position = 0;
        for (const auto& row : rows) {
            if (!Wants(selection == Selection::ByPosition ? ++position : KeyOf(row))) continue;
            reply.Put<Record>(Unwritten::Cleared, [&](Record& record) { fill(record, row); });
            if (item != kAllItems) break;
        }
        EndRows();
    }

    /// Offers a mode whose records `walk` adds to a FlatAnswer.
    template <class Record>
    void Flattened(uint16_t since, FlatRules rules, auto&& walk)
    {
        if (!Asks<Record>(since)) return;
        FlatAnswer<Record> answer(reply, item, rules);
        walk(answer);
        result_ = answer.End();
    }

    // The steps of PerRow, for a reader that walks by itself.

    /// Clears the room for `count` records. False when there is none, and the query is answered with their size.
    bool StartRows(size_t recordSize, uint64_t count);
    bool Wants(int32_t key) const { return item == kAllItems || (key == item && reply.Written() == 0); }
    void EndRows();

    /// The answer of the mode that was asked for, or ERROR_NOT_SUPPORTED when no such mode was offered.
    DWORD Result() { return result_ ? *result_ : reply.End(ERROR_NOT_SUPPORTED); }

private:
    static int32_t KeyOf(const auto& row)
    {
        if constexpr (requires { row.Key(); })
            return row.Key();
        else if constexpr (requires { row.id; })
            return static_cast<int32_t>(row.id);
        else if constexpr (requires { int32_t{row}; })
            return row;
        else
            return 0;
    }

    std::optional<DWORD> result_;
};

inline bool Query::StartRows(size_t recordSize, uint64_t count)
{
    const uint64_t bytes = recordSize * count;
    if (reply.Holds(bytes))
        reply.Clear(bytes);
    else
        result_ = reply.ReportSize(bytes);
    return !result_;
}

inline void Query::EndRows()
{
    result_ = reply.End(item != kAllItems && reply.Written() == 0 ? ERROR_NOT_FOUND : ERROR_SUCCESS);
}

} // namespace kt::model
