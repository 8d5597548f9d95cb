/*
 * Builds one small document in memory, logs it whole and by parts, then writes its text through
 * the file store.
 */
#include "framework/storage/CustomJSONTest.h"

#include "framework/storage/Serializer.h"

namespace ringlets {

namespace {

void LogValues(std::string_view title, const Json& values) {
    LogMessage(title);
    // Iterating an object yields its values without their keys.
    for (const Json& value : values) LogMessage(JsonText(value));
}

}  // namespace

void CustomJSONTest::OnFirstFrame() {
    OrluxBehaviour::OnFirstFrame();
    const Json root = {{"nodo_1", {{"nodo_1_1", 11}}}, {"nodo_2", "figlio_2"}, {"nodo_3", 3}};

    LogMessage("Nodo Root: ", JsonText(root));
    LogValues("Lista dei valori dei figli di root utilizzando l'indexer", root);
    // On a constant document the index operator cannot add a missing key, so the keys used here
    // must exist.
    LogValues("Figli del primo figlio", root["nodo_1"]);
    LogValues("Test usando children", root);
    // Flattening leaves just the leaves, 11, "figlio_2" and 3, where the line above logs `nodo_1`
    // as an object.
    LogValues("Test usando deepChildren", root.flatten());
    LogMessage("Recupero del contenuto di nodo_1: ", JsonText(root["nodo_1"]["nodo_1_1"]));

    ISerializationHandler& store = Serializer::File();
    store.Write(Path{store.SaveFolder()} / "provaJson_1.json", JsonText(root));
}

}  // namespace ringlets
