// A package and writable folder that last for one test, and the log lines written meanwhile.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"

namespace engine {

class ScratchFolderTest : public testing::Test {
protected:
    ScratchFolderTest() {
        // Replaces the six X's in place with a unique ending, so it has to come before the folder
        // is used.
        EXPECT_NE(mkdtemp(folder.data()), nullptr);
        files::setFolders(folder, folder);
        setLogSink([this](std::string_view line) {
            // Lines can be logged from other threads than the test's.
            const std::lock_guard lock(logMutex_);
            log_ += format("{}\n", line);
        });
    }

    ~ScratchFolderTest() override {
        // Singletons go first, while the log sink and the folder they may still use exist. The
        // sink refers to this fixture, so it is removed before the fixture is gone.
        releaseSingletons();
        setLogSink({});
        std::filesystem::remove_all(folder);
    }

    std::string path(std::string_view name) const { return format("{}/{}", folder, name); }

    std::string logged() {
        const std::lock_guard lock(logMutex_);
        return log_;
    }

    std::string folder = testing::TempDir() + "scratch-XXXXXX";

private:
    std::mutex logMutex_;
    std::string log_;
};

}  // namespace engine
