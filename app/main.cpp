/*
 * Parses the command line and returns RunApp's result as exit code.
 */
#include "app/app.h"

int main(int argc, char** argv) { return zentaly::RunApp(zentaly::ParseArgs(argc, argv)); }
