/*
 * Keeps a bounded in-memory log of events, each with a name and key/value text pairs. NewEvent
 * hands out a token, and later calls pass it back to add to the event or read it. The public
 * methods that touch the log take the one mutex, while Find leaves locking to its callers. An
 * event pushed out by newer ones is treated like an unknown token.
 */
#include "Base_AnalyticsCollector.hxx"

#include "Base_ReaderParameters.hxx"
#include "Base_WriterParameters.hxx"

#include <string>

namespace tevra {

namespace {

Base_String ToText(double theValue)
{
  // Fixed notation with six decimals: 0.001 becomes "0.001000", and 0.0000001 becomes "0.000000".
  std::string aText = std::to_string(theValue);
  return Base_String(std::move(aText));
}

Base_String ToText(bool theValue)
{
  return Base_String(theValue ? "true" : "false");
}

Base_String ToText(int theValue)
{
  return Base_String(std::to_string(theValue));
}

} // namespace

Base_AnalyticsCollector& Base_AnalyticsCollector::GlobalInstance()
{
  static Base_AnalyticsCollector THE_COLLECTOR;
  return THE_COLLECTOR;
}

Base_AnalyticsToken Base_AnalyticsCollector::NewEvent(const Base_String& theName)
{
  std::lock_guard<std::mutex> aLock(myMutex);
  // Dropping the oldest event before adding keeps the size within the limit: the 1025th event
  // evicts token 1, leaving token 2 in front.
  if (myEvents.size() >= MaxEvents()) {
    myEvents.pop_front();
  }
  Event anEvent;
  anEvent.Token = myNextToken++;
  anEvent.Name = theName;
  myEvents.push_back(std::move(anEvent));
  return myEvents.back().Token;
}

Base_AnalyticsCollector::Event* Base_AnalyticsCollector::Find(Base_AnalyticsToken theToken)
{
  return const_cast<Event*>(static_cast<const Base_AnalyticsCollector*>(this)->Find(theToken));
}

const Base_AnalyticsCollector::Event* Base_AnalyticsCollector::Find(Base_AnalyticsToken theToken) const
{
  // Tokens grow by one and events are dropped from the front only: the position is known.
  if (myEvents.empty() || theToken < myEvents.front().Token) {
    return nullptr;
  }
  // With token 3 in front, token 5 gives index 2. The check above keeps this unsigned subtraction
  // from wrapping.
  const std::size_t anIndex = static_cast<std::size_t>(theToken - myEvents.front().Token);
  return anIndex < myEvents.size() ? &myEvents[anIndex] : nullptr;
}

void Base_AnalyticsCollector::AddParam(Base_AnalyticsToken theToken, const Base_String& theKey, const Base_String& theValue)
{
  std::lock_guard<std::mutex> aLock(myMutex);
  Event* anEvent = Find(theToken);
  // Once the event is full, further pairs are silently dropped and the earlier ones stay.
  if (anEvent && anEvent->Params.size() < MaxParamsPerEvent()) {
    anEvent->Params.emplace_back(theKey, theValue);
  }
}

void Base_AnalyticsCollector::AddReaderParameters(Base_AnalyticsToken theToken, const Base_ReaderParameters& theParameters)
{
  // No lock is held here, because AddParam locks the non-recursive mutex itself. Pairs from other
  // threads may therefore land between these.
  const Base_ReaderParametersImpl& anImpl = *theParameters.Impl();
  AddParam(theToken, "reader.length_unit", ToText(static_cast<int>(anImpl.LengthUnit())));
  AddParam(theToken, "reader.unit_coef", ToText(anImpl.UnitCoef()));
  AddParam(theToken, "reader.primitive_segments", ToText(static_cast<int>(anImpl.PrimitiveSegments())));
  AddParam(theToken, "reader.read_textures", ToText(anImpl.ReadTextures()));
}

void Base_AnalyticsCollector::AddWriterParameters(Base_AnalyticsToken theToken, const Base_WriterParameters& theParameters)
{
  const Base_WriterParametersImpl& anImpl = *theParameters.Impl();
  AddParam(theToken, "writer.length_unit", ToText(anImpl.LengthUnit()));
  AddParam(theToken, "writer.unit_coef", ToText(anImpl.UnitCoef()));
  AddParam(theToken, "writer.write_textures", ToText(anImpl.WriteTextures()));
}

Base_String Base_AnalyticsCollector::EventName(Base_AnalyticsToken theToken) const
{
  std::lock_guard<std::mutex> aLock(myMutex);
  const Event* anEvent = Find(theToken);
  return anEvent ? anEvent->Name : Base_String();
}

Base_AnalyticsCollector::ParamList Base_AnalyticsCollector::Params(Base_AnalyticsToken theToken) const
{
  std::lock_guard<std::mutex> aLock(myMutex);
  const Event* anEvent = Find(theToken);
  // The copy is made under the lock, so it outlives the event's eviction.
  return anEvent ? anEvent->Params : ParamList();
}

} // namespace tevra
