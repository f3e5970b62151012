/*
 * Reads stored objects from AMF3, AMF0 or object XML, and puts each value that was accepted
 * through three writers. A refusal with an Error is a valid outcome at every stage; other
 * exceptions pass through to the caller. The AMF3 seeds are partly built from the object XML
 * inputs, so a change to those alters both targets.
 */
#include "brax/content/ObjectXml.hpp"
#include "fuzz/targets/Target.hpp"
#include "platform/data/ByteArray.hpp"
#include "support/Bytes.hpp"

namespace fuzz {

using brax::ObjectXml;
using platform::ByteArray;
using platform::Value;

namespace {

/// Walks all of a value that has been read.
void writeAgain(const Value& value) {
    // Each writer has its own attempt, so that a refusal by one does not keep the value from the
    // others.
    attempt([&] { value.toString(); });
    attempt([&] { ByteArray().writeObject(value); });
    attempt([&] { ObjectXml::serialize(value).toXMLString(); });
}

// The encoding is a template argument because Target::read is a plain function pointer, which
// could not carry it.
template <unsigned ENCODING>
void readAmf(GameDriver&, const std::string& input) {
    ByteArray bytes(input);
    bytes.setObjectEncoding(ENCODING);
    attempt([&] { writeAgain(bytes.readObject()); });
}

void readObjectXml(GameDriver&, const std::string& input) {
    attempt([&] { writeAgain(ObjectXml::deserialize(Value(input))); });
}

/// The file system's image, the catalog and the metadata cache, and the object XML's inputs as AMF.
Inputs amf3Seeds(GameDriver& game) {
    Inputs seeds{
        {"containers",
         tests::bytesOf("11 05 00 0D 03 00 00000001 0C 03 'a' 08 01 0000000000000000 0B 09 '<a/>'")}};
    for (const auto& [name, file] : packedFiles(".kcz")) {
        ByteArray bytes(file);
        bytes.uncompress();
        seeds[name] = bytes.str();
    }
    // Takes the files stored for that target as well as its seeds. Some of them may be refused,
    // and those are left out here.
    for (const auto& [name, file] : OBJECT_XML.inputs(game)) {
        ByteArray bytes;
        if (attempt([&] { bytes.writeObject(ObjectXml::deserialize(Value(file))); }))
            seeds[name] = bytes.str();
    }
    return seeds;
}

/// The game writes no AMF0.
Inputs amf0Seeds(GameDriver&) {
    return {{"object", tests::bytesOf("03 0001 'a' 0A 00000002 02 0001 'b' 0101 0001 'c' 07 0001 000009")},
            {"typed", tests::bytesOf("10 0020 'com.ostrel.zolt.model::LevelData' 0002 'vo' 05 000009")},
            {"named", tests::bytesOf("08 00000001 0001 '0' 0F 00000004 '<a/>' 0001 'b' 11 04 05 000009")}};
}

Inputs objectXmlSeeds(GameDriver&) {
    Inputs seeds = packedFiles(".so.xml");
    // merge() keeps the entry already present when both have the same name.
    seeds.merge(packedFiles("Config.xml"));
    return seeds;
}

} // namespace

const Target AMF3{"amf3", readAmf<ByteArray::AMF3>, amf3Seeds};
const Target AMF0{"amf0", readAmf<ByteArray::AMF0>, amf0Seeds};
const Target OBJECT_XML{"object-xml", readObjectXml, objectXmlSeeds, Target::TEXT};

} // namespace fuzz
