// The world a test program runs in: its own home, settings, data, run
// folder and session bus, made before anything reads the environment.
#pragma once

#include <string>

namespace tarvel::test {

class TestProgramWorld {
public:
    TestProgramWorld();
    ~TestProgramWorld();
    TestProgramWorld(const TestProgramWorld&) = delete;
    TestProgramWorld& operator=(const TestProgramWorld&) = delete;
};

// The program's folder of its own (UTF-8), and the home the user started the
// tests with, before the test program replaced it.
const std::string& testProgramRoot();
const std::string& usersOwnHome();

}  // namespace tarvel::test
