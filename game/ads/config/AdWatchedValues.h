// The runner's watched values of the ad configuration: every AdIDs field ("AdIDs.<field>"),
// the loader's chain state ("ReaderXMLController.type_xml", ".checkAdmob", ".Game_UR",
// ".Account_UR", ...) and the six order lists ("AdOrder.0" to "AdOrder.5").
#pragma once

void register_ad_watched_values();
