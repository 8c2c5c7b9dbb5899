/*
 * Builds metadata views for tests out of XMP text: li, xmpSeq and xmpText return fragments, which
 * callers concatenate and hand to xmpView to be wrapped in a packet and decoded.
 */
#pragma once

#include "ioimage/metadata/ExifView.h"

#include <string>

namespace cameracreation_testing {

// A metadata view holding the given XMP properties (Camera, drone-dji and MicaSense prefixes).
inline kwarel::ioimage::metadata::ExifView xmpView(const std::string& body)
{
    auto v = kwarel::ioimage::metadata::emptyMetadata();
    // A body using a further prefix needs its namespace declared here.
    v.decodeXmpPacket("<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
                      "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><rdf:Description rdf:about=\"\" "
                      "xmlns:Camera=\"http://ns.kwarel.com/camera/1.0/\" "
                      "xmlns:drone-dji=\"http://www.dji.com/drone-dji/1.0/\">" +
                      body + "</rdf:Description></rdf:RDF></x:xmpmeta>");
    return v;
}

// The value is inserted unescaped, so it must already be valid XML text.
inline std::string xmpText(const std::string& name, const std::string& value)
{
    return "<Camera:" + name + ">" + value + "</Camera:" + name + ">";
}

inline std::string xmpSeq(const std::string& name, const std::string& items)
{
    return "<Camera:" + name + "><rdf:Seq>" + items + "</rdf:Seq></Camera:" + name + ">";
}

inline std::string li(const std::string& value) { return "<rdf:li>" + value + "</rdf:li>"; }

} // namespace cameracreation_testing
