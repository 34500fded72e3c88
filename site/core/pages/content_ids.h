// Fresh ids for the visual forms and hidden layers of a copied page, so the
// copy does not share their files with the page it was copied from.
#pragma once

namespace vlm {

class Dataset;
class TWebIni;
namespace richdoc {
class Document;
}

// Walks every picture item of the document, cells of tables included. A
// visual form gets the next FORMS_ID and a copy of its forms/<id>.html; a
// hidden layer gets the next HIDDENDIV_ID, its user id "hdp_<id>" and a copy
// of its hiddivs/<id> content. True when the document changed.
bool RenumberContentIds(richdoc::Document& document, TWebIni& settings);

// RenumberContentIds on the stored page (W_PAGE) of the cursor's record,
// which is edited and posted only when something changed.
void RenumberStoredContent(Dataset& pages, TWebIni& settings);

}  // namespace vlm
