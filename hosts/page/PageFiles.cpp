/*
 * Puts a file of the page into its file system before the game looks at it. Opening and stamping
 * both go through the fetch first, then to the ordinary file access, which also gives the answer
 * when the fetch brought nothing.
 */
#include "hosts/page/PageFiles.h"

#include <emscripten.h>

#include <system_error>

#include "hosts/page/PageGamePlatform.h"  // PageFolder

EM_JS(void, sleepUntilPageFileFetched, (const char* path), {
    Asyncify.handleSleep(function(wakeUp) {
        Module.pageFiles.fetch(UTF8ToString(path)).then(function() { wakeUp(); });
    });
});

EM_JS(void, startFetchingPageFiles, (), {
    Module.pageFiles.fetchAll();
});

namespace pellora::ui {

void fetchPageFile(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::exists(path, error))
        return;
    const std::filesystem::path full = std::filesystem::absolute(path, error).lexically_normal();
    const std::filesystem::path inPage = full.lexically_relative(PageFolder);
    // The path relative to the folder starts with ".." when it lies outside: "/tmp/a" becomes
    // "../tmp/a", while "/pellora/a" becomes "a".
    if (error || inPage.empty() || *inPage.begin() == "..")
        return;
    sleepUntilPageFileFetched(full.c_str());
}

void fetchPageFilesLater() {
    startFetchingPageFiles();
}

std::unique_ptr<base::ReadableFile> PageFileAccess::openRegular(const std::string& name) {
    fetchPageFile(name);
    return fetched_.openRegular(name);
}

std::optional<base::FileStamp> PageFileAccess::stamp(const std::string& name) {
    fetchPageFile(name);
    return fetched_.stamp(name);
}

}  // namespace pellora::ui
