#pragma once
// Where the tests find what lives outside their own folder. The paths come from one small file the build
// generates (test_paths.cpp in the build folder), so that no other test file's compile names the folder a
// clone lives in, and the compiler cache serves a fresh clone all the rest.
namespace tombolix::test {

const char* testDataDir();  // tests/data of the source tree
const char* shippedLandDir();  // assets/land, the language files the program ships
const char* cliProgram();  // the tombolix-cli this build made

}  // namespace tombolix::test
