#include <iostream>

#include "app/App.h"
#include "app/Options.h"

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
    return vt::runApp(options);
}
