#pragma once
// Qt Network needs an application object and its event loop. A program without one of its own (the
// command line) gets one for as long as this lives; in the window it does nothing.
#include <QCoreApplication>
#include <memory>

namespace tombolix::net {

class NetworkApplication {
public:
    NetworkApplication() {
        if (QCoreApplication::instance()) return;
        static int argc = 1;
        static char name[] = "tombolix-cli";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QCoreApplication>(argc, argv);
    }

private:
    std::unique_ptr<QCoreApplication> app_;
};

}  // namespace tombolix::net
