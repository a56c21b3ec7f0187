/*
 * Publishes a copy of some bytes as a named section backed by the paging file. Create gathers the
 * accounts that may open it first, since the security attributes count only at the moment the
 * section is made; then it creates, maps and fills the section. A failing step yields an empty
 * optional.
 */
#include "pclscript/job/shared_block.h"

#include "pclscript/job/programs.h"

#include <algorithm>

namespace kt::render {
namespace {

KernelHandle ProcessToken()
{
    HANDLE token = nullptr;
    return KernelHandle(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token) ? token : nullptr);
}

/// The user whom the spooler's thread stands in for, if any.
KernelHandle ThreadToken()
{
    HANDLE token = nullptr;
    // TRUE checks access as the process, because the user stood in for may lack the right to open
    // the token. A thread that stands in for nobody has no token, and Admit skips the null handle.
    return KernelHandle(OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, &token) ? token : nullptr);
}

/// A security descriptor that admits the users of some tokens and nobody else.
class AccessList : Pinned {
public:
    AccessList()
    {
        InitializeAcl(&list_.header, sizeof list_, ACL_REVISION);
        InitializeSecurityDescriptor(&descriptor_, SECURITY_DESCRIPTOR_REVISION);
        // A list without entries denies everybody, so a token that cannot be read only narrows
        // access. The descriptor keeps a pointer to list_, so this object must outlive the
        // creation of the section.
        SetSecurityDescriptorDacl(&descriptor_, TRUE, &list_.header, FALSE);
    }

    void Admit(const KernelHandle& token)
    {
        // The engine of TOKEN_USER is a pointer to a SID that Windows writes behind the header, in
        // this same buffer.
        struct {
            TOKEN_USER header;
            BYTE sid[SECURITY_MAX_SID_SIZE];
        } user;
        DWORD size = 0;
        if (token && GetTokenInformation(token.get(), TokenUser, &user, sizeof user, &size))
            AddAccessAllowedAce(&list_.header, ACL_REVISION, FILE_MAP_ALL_ACCESS, user.header.User.Sid);
    }

    SECURITY_ATTRIBUTES Attributes() { return {sizeof(SECURITY_ATTRIBUTES), &descriptor_, FALSE}; }

private:
    // Create admits three tokens, and a fourth needs more room here.
    static constexpr size_t kMostUsers = 3;

    struct alignas(DWORD) {
        ACL header;
        BYTE entries[kMostUsers * (sizeof(ACCESS_ALLOWED_ACE) + SECURITY_MAX_SID_SIZE)];
    } list_;
    SECURITY_DESCRIPTOR descriptor_;
};

} // namespace

std::optional<SharedBlock> SharedBlock::Create(const std::wstring& name, ByteSpan contents)
{
    AccessList access;
    access.Admit(ProcessToken());
    access.Admit(ThreadToken());
    access.Admit(GetConsoleUserToken());
    SECURITY_ATTRIBUTES attributes = access.Attributes();

    SharedBlock block;
    block.size_ = contents.size();
    // Opening an existing section also succeeds, and only the last error tells it apart, so no
    // older value may linger.
    SetLastError(ERROR_SUCCESS);
    block.section_.reset(
        CreateFileMappingW(INVALID_HANDLE_VALUE, &attributes, PAGE_READWRITE, 0, block.size_, name.c_str()));
    if (!block.section_ || GetLastError() == ERROR_ALREADY_EXISTS) return std::nullopt;

    block.view_.reset(MapViewOfFile(block.section_.get(), FILE_MAP_WRITE, 0, 0, block.size_));
    if (!block.view_) return std::nullopt;
    std::ranges::copy(contents, static_cast<uint8_t*>(block.view_.get()));
    return block;
}

} // namespace kt::render
