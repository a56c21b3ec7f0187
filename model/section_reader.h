// Finds the sections of a data file's image and reads them in place, without allocating and never past its end.
#pragma once

#include "common/base/byte_reader.h"
#include "common/model/format/sections.h"
#include "common/model/model_data.h"

#include <iterator>

namespace kt::model {

template <class Row>
class StoredList;

/// The storage of rows that are views into the image.
struct Stored {
    template <class Row>
    using List = StoredList<Row>;
    using Text = std::string_view;
    using Block = ByteSpan;
};

/// The `io` that fills rows from the image. Once it has run past the end it reads zeros and is not `Ok`.
class SectionReader {
public:
    SectionReader() = default;
    SectionReader(ByteReader bytes, uint16_t version) : bytes_(bytes), version_(version) {}

    bool Ok() const { return bytes_.Ok(); }
    bool Since(uint16_t version) const { return version_ >= version; }

    void operator()(auto&... fields) { (Read(fields), ...); }

    void Text(std::string_view& text, uint64_t size) { text = bytes_.Text(size); }
    void BareText(std::string_view& text) { text = bytes_.TerminatedText(); }

    /// Answers whether there is a text at all, be it an empty one.
    bool CountedText(std::string_view& text)
    {
        const uint32_t size = bytes_.U32();
        Text(text, size);
        return size != 0;
    }

    void Block(ByteSpan& block, uint64_t size)
    {
        block = bytes_.Span(size);
        bytes_.Skip(RoundUp(size, sizeof(uint32_t)) - size);
    }

    void Verbatim(auto& record) { std::ranges::copy(bytes_.Span(sizeof record), reinterpret_cast<uint8_t*>(&record)); }

    /// The row count of a section is signed, and below zero means none.
    template <class Row>
    void Count(StoredList<Row>& list)
    {
        list.count_ = std::max(bytes_.I32(), 0);
    }

    /// Steps over the rows, so that a list which was read `Ok` lies wholly inside the image.
    template <class Row>
    void Rows(StoredList<Row>& list)
    {
        list.first_ = *this;
        if constexpr (model_format::Number<Row>) {
            bytes_.Skip(uint64_t(list.count_) * sizeof(uint32_t));
        } else {
            for (uint32_t i = 0; i < list.count_ && Ok(); ++i) {
                Row row{};
                Read(row);
            }
        }
    }

private:
    template <class Field>
    void Read(Field& field)
    {
        if constexpr (model_format::Number<Field>)
            field = static_cast<Field>(bytes_.U32());
        else if constexpr (std::is_array_v<Field>)
            for (auto& element : field)
                Read(element);
        else
            model_format::Layout(*this, field);
    }

    template <class Row>
    void Read(StoredList<Row>& list)
    {
        list.count_ = bytes_.U32();
        Rows(list);
    }

    ByteReader bytes_;
    uint16_t version_ = 0;
};

/// Rows that stay in the image and are read one by one as a loop comes to them.
template <class Row>
class StoredList {
public:
    class Cursor {
    public:
        Cursor(const SectionReader& reader, uint32_t count) : reader_(reader), left_(count) { Load(); }

        const Row& operator*() const { return row_; }
        bool operator==(std::default_sentinel_t) const { return left_ == 0; }

        void operator++()
        {
            --left_;
            Load();
        }

    private:
        void Load()
        {
            if (left_ != 0) reader_(row_);
        }

        SectionReader reader_;
        uint32_t left_;
        Row row_{};
    };

    Cursor begin() const { return {first_, count_}; }
    std::default_sentinel_t end() const { return {}; }
    uint32_t size() const { return count_; }
    bool empty() const { return count_ == 0; }

    StoredList First(uint32_t limit) const
    {
        StoredList start = *this;
        start.count_ = std::min(count_, limit);
        return start;
    }

private:
    friend SectionReader;

    SectionReader first_;
    uint32_t count_ = 0;
};

/// The version that the image claims; the oldest when there is no header to ask.
uint16_t FormatVersionOf(const MODEL_DATA* data);

/// Places `section` at the start of an info. ERROR_NOT_SUPPORTED when the model has no such section, and
/// ERROR_INVALID_DATA when the image is not one that this library can read.
DWORD FindModelSection(const MODEL_DATA* data, ModelInfo info, SectionReader& section);

} // namespace kt::model
