// Questions to the real model library, in bare numbers and bytes, so that they owe nothing to its own records.
#pragma once

#include "common/base/byte_writer.h"
#include "common/model/model_query.h"
#include "common/system/library.h"
#include "host/system/redirect.h"
#include "models/sample.h"
#include "tests/support/paths.h"

#include <doctest.h>

namespace kt::test {

inline HMODULE ModelLibrary()
{
    static const Library library = host::LoadHosted(DriverFile(L"KTMODEL.DLL"));
    return library.get();
}

/// What a buffer holds before it is filled.
inline constexpr uint8_t kUntouched = 0xFF;
inline constexpr DWORD kUntouchedCount = 0xC0C0;

/// Bytes written out by hand.
struct Hand {
    Hand& Words(auto... values)
    {
        (out.U32(uint32_t(values)), ...);
        return *this;
    }

    Hand& Shorts(auto... values)
    {
        (out.U16(uint16_t(values)), ...);
        return *this;
    }

    /// The words `first`, `first` + 1 and so on, up to `last`.
    Hand& Counting(uint32_t first, uint32_t last)
    {
        while (first <= last)
            Words(first++);
        return *this;
    }

    Hand& Text(std::string_view text, size_t size = 32)
    {
        out.Text(text, size);
        return *this;
    }

    Hand& Zeros(size_t count) { return Add(Bytes(count)); }
    Hand& Kept(size_t count) { return Add(Bytes(count, kUntouched)); }

    Hand& Add(const Bytes& bytes)
    {
        out.Append(bytes);
        return *this;
    }

    operator Bytes() const { return {out.Span().begin(), out.Span().end()}; }

    ByteWriter out;
};

struct Answer {
    DWORD error;
    DWORD size;
    DWORD count;
    Bytes bytes;

    bool Is(DWORD expectedError, DWORD expectedSize, DWORD expectedCount) const
    {
        INFO("error ", error, ", size ", size, ", count ", count);
        const bool same = error == expectedError && size == expectedSize && count == expectedCount;
        WARN(same);
        return same;
    }
};

inline Answer AskInto(const void* image, int info, int item, DWORD mode, std::optional<DWORD> capacity)
{
    static const auto ask = FindExport<decltype(mdGetMyPrinterInfo)>(ModelLibrary(), "mdGetMyPrinterInfo");
    Answer answer{0, capacity.value_or(0), kUntouchedCount, Bytes(capacity.value_or(0) + 1, kUntouched)};
    answer.error = ask(static_cast<const MODEL_DATA*>(image), ModelInfo(info), int16_t(item), mode,
                       capacity ? answer.bytes.data() : nullptr, &answer.size, &answer.count);
    if (answer.bytes.back() != kUntouched) FAIL("info ", info, " mode ", mode, " wrote past the buffer");
    answer.bytes.pop_back();
    return answer;
}

inline Answer AskSize(const void* image, int info, int item, DWORD mode)
{
    return AskInto(image, info, item, mode, std::nullopt);
}

/// Asks for the size and then with a buffer of just that size.
inline Answer Ask(const void* image, int info, int item, DWORD mode)
{
    const Answer size = AskSize(image, info, item, mode);
    return size.error ? size : AskInto(image, info, item, mode, size.size);
}

/// A data file, which the functions above take as it is.
struct DataFile {
    explicit DataFile(const models::Model& model, uint16_t version = 0x12F) : bytes(WriteModel(model, version)) {}

    DataFile(int info, const Bytes& section, uint16_t version = 0x12F)
        : DataFile(models::Model{.rawSections = {{ModelInfo(info), section}}}, version)
    {}

    MODEL_DATA& Header() { return *reinterpret_cast<MODEL_DATA*>(bytes.data()); }
    MODEL_BINDING Binding() const { return {ModelLibrary(), reinterpret_cast<const MODEL_DATA*>(bytes.data())}; }
    operator const void*() const { return bytes.data(); }

    Bytes bytes;
};

} // namespace kt::test
