#include "support/Isolation.h"
#include "support/Registries.h"

#include <gtest/gtest.h>

namespace {

/// Puts the application's static state back after each test, once its fixture is gone. So any choice of tests runs
/// in one process, and each of them finds the state of a fresh one.
class RegistryRestorer : public testing::EmptyTestEventListener {
public:
    void OnTestEnd(const testing::TestInfo& /*test*/) override { _start.Restore(); }

private:
    const brisel::RegistrySnapshot _start;
};

} // namespace

int main(int argc, char** argv) {
    brisel::KeepAwayFromTheHost();
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new RegistryRestorer);
    return RUN_ALL_TESTS();
}
