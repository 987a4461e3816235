// The Spark writer job: the list as the six XML files of the Spark firmware, in a list folder
// handed to the FTP page.
#include "core/codes.h"
#include "writers/runWriter.h"
#include "writers/text/sparkFiles.h"

namespace {

constexpr const char SAT_XML[] = "sat.xml", SAT_T_XML[] = "sat_t.xml", TV_PROG_XML[] = "tv_prog.xml",
                     RADIO_PROG_XML[] = "radio_prog.xml", TV_FAV_XML[] = "tv_fav.xml",
                     RADIO_FAV_XML[] = "radio_fav.xml";

// Adds one built image under its name and moves progress to the given percent only if the file set
// accepts it. A refused file ends the whole build with false.
bool add(FileSet &out, const char *name, ByteImage image, int percent) {
  if (!out.add(name, std::move(image), {.announce = true})) return false;
  out.progress(percent);
  return true;
}

bool build(const ListView &list, FileSet &out) {
  ByteImage sat, zone, tvProg, radioProg, tvFav, radioFav;
  buildSparkSatXml(sat, list);
  if (!add(out, SAT_XML, std::move(sat), 20)) return false;
  // sat_t.xml is built and added only when the list has a zone. Without one, progress goes
  // straight from 20 to 40.
  if (list.zone()) {
    buildSparkSatTXml(zone, list);
    if (!add(out, SAT_T_XML, std::move(zone), 25)) return false;
  }
  buildSparkProgXml(tvProg, list, CH_TV);
  if (!add(out, TV_PROG_XML, std::move(tvProg), 40)) return false;
  buildSparkProgXml(radioProg, list, CH_RADIO);
  if (!add(out, RADIO_PROG_XML, std::move(radioProg), 60)) return false;
  // Unlike the other builders, the favourite builders also get the file set itself.
  buildSparkFavXml(tvFav, list, CH_TV, out);
  if (!add(out, TV_FAV_XML, std::move(tvFav), 80)) return false;
  buildSparkFavXml(radioFav, list, CH_RADIO, out);
  // The last add's result is the build's result, so progress reaches 100 only when every file was
  // accepted.
  return add(out, RADIO_FAV_XML, std::move(radioFav), 100);
}

const WriterForm form{.limits = {{FAVOURITE_GROUPS, SPARK_FAV_GROUPS}},
                      .dtt = DTT_RULE_B,
                      .destination = Folder{.prefix = "KelvaroSpark", .handOver = true, .reportAbove = true},
                      .files = {{RADIO_FAV_XML}, {RADIO_PROG_XML}, {SAT_XML}, {SAT_T_XML}, {TV_FAV_XML}, {TV_PROG_XML}},
                      .build = build};

}  // namespace

// The job entry hands this form and the job data to runWriter, which calls build.
DWORD WriteSpark(LPVOID fnData) { return runWriter(form, fnData); }
const WriterRegistration registerSpark{FMT_SPARK, WriteSpark, form,
                                       {.caption = "Spark",
                                        .infoCaption = " Spark List Info ",
                                        .capacity = {"255", "?", "10000", "5000", "32", "300"},
                                        .place = {RIGHT_FRAME, 5, 0, 3},
                                        .tooltip = "GM Triplex, Amiko Alien2, Edision Pingulux Spark, SAB Unix F+ Solo (S902)"}};
