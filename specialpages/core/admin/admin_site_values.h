// Site-wide values both the administration script and the functions script
// receive: the chart colours and the registration form's fields.
#pragma once
#include <string>

namespace vlm {

class TWebIni;

// CA_GRAPH_COLORS, filled once from the program's templates/ca.css when empty.
void FillChartColours(TWebIni& settings, const std::string& programFolder);
// The registration fields of the site (page settings block 0), the default
// set when none are stored.
std::string RegistrationFields();
// Those fields as the PHP array the scripts read.
std::string RegistrationFieldsArray();

}  // namespace vlm
