// The program.
#include "app/program_entry.h"

int main(int argc, char** argv) { return tarvel::programEntry(argc, argv); }
