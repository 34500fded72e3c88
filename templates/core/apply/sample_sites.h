// The template sample sites: for every template of webtemplates_batch.txt and
// each of its styles v1 … v10, the open project is built in that style and
// its site copied, without the project's own data, to
// <root><template>/<style>/nf/ — the previews the gallery opens.
#pragma once
#include <string>

namespace vlm {

// The output root: batch_location.txt of the program folder when it names
// one, else <program>sites/.
std::string SampleSitesRoot();

// Builds every sample site with the open project; the number built.
int BuildTemplateSampleSites();

// Removes the project's own data and the pictures of its site name and
// titles from a copied sample site.
void StripSampleSite(const std::string& target);

}  // namespace vlm
