/*
 * Keeps the installed reader in one owning static pointer; installing another destroys the old
 * one, so earlier Current pointers dangle.
 */
#include "masterdata/UserDataSource.h"

namespace {
std::unique_ptr<UserDataSource>& Installed() {
    static std::unique_ptr<UserDataSource> source;
    return source;
}
} // namespace

const UserDataSource* UserDataSource::Current() {
    return Installed().get();
}

void UserDataSource::Install(std::unique_ptr<UserDataSource> source) {
    Installed() = std::move(source);
}
