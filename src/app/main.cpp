/*
 * Turns the command line into a run of the game and an exit status: 2 with the usage on bad
 * arguments, 0 for help, else what runApp returns.
 */
#include <iostream>

#include "app/App.h"
#include "app/Options.h"
#include "platform/store/Store.h"

int main(int argc, char** argv) {
    vt::Options options;
    std::string error;
    if (!vt::parseOptions(argc, argv, options, error)) {
        std::cerr << "vettra: " << error << "\n\n" << vt::usageText();
        return 2;
    }
    if (options.help) {
        std::cout << vt::usageText();
        return 0;
    }
    const int status = vt::runApp(options);
    vt::setPrefs(nullptr);  // closing the settings store saves what is still unsaved
    return status;
}
