#pragma once

#include <filesystem>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace forecourt {

/// While this lives, nothing can be made, renamed or removed in the folder, even by a user whom permissions do not
/// stop: such a user's right to override them is put away for the while, on this thread.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder) : folder(std::move(folder)) {
        permissionsBefore = status(this->folder).permissions();
        permissions(this->folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                      std::filesystem::perms::group_read | std::filesystem::perms::group_exec);
        if (syscall(SYS_capget, &header, rightsBefore) != 0) return;
        __user_cap_data_struct rights[2] = {rightsBefore[0], rightsBefore[1]};
        for (const int overriding : {CAP_DAC_OVERRIDE, CAP_FOWNER}) rights[0].effective &= ~(1u << overriding);
        syscall(SYS_capset, &header, rights);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ~ReadOnlyFolder() {
        syscall(SYS_capset, &header, rightsBefore);
        permissions(folder, permissionsBefore);
    }

private:
    std::filesystem::path folder;
    std::filesystem::perms permissionsBefore{};
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct rightsBefore[2]{};
};

}  // namespace forecourt
