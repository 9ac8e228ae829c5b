#pragma once
// Connects the main window to the machine: the CPU library for the processor's name, count and
// load, the system-information part for memory, and the two files for the saved state.

namespace zelvo {

class TForm1;
class TForm2;

void ConnectMonitorSources(TForm1& form1, TForm2& form2);

}  // namespace zelvo
