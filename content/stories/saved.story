# Stories kept in the collection: a festival's, an extra walk, and one from the stamp exchange.

= common

= saved 百年祭的前夜
+ type: evt
+ get: 鐘塔百年祭的紀念故事
@bg street @bgm festival
@title 百年祭 | 前夜
百年祭的前一晚，整條坡道掛滿了燈。每一盞燈下，都有一個不肯回家的人。
@cast 巴斯汀 柯林
巴斯汀/laugh/note: 修鐘師！明天的麵包，我烤了一千三百個。
柯林/wink: 他說的是「一千兩百個，加上失敗的一百個」。
我: 那失敗的可以給我嗎？
巴斯汀/shy/sweat: ……最好吃的，本來就都是失敗的。
@se bell
鐘塔響了十二聲。這一次，沒有第十三聲。
柯林/smile: 聽見了嗎？這是一百年來，最準時的午夜。

= keeper 12

= saved 午後的散步
+ type: extra
+ get: 新任修鐘師的見面禮
@bg harbour @bgm romance @se waves loop
@title 番外 | 午後的散步
索倫說，他每天下午都會沿著港口走一圈，確認每一座鐘都在它該在的地方。
索倫/smile: 港口的鐘慢了四秒。這是海風的錯，不是它的。
我: 你連海風也要管嗎？
索倫/shy: 只有今天。今天我想走慢一點。
@se waves stop
他停下來，把自己的懷錶遞給我。
索倫/smile/heart: 幫我看著時間。這樣，我就可以只看妳了。

= keeper 1

= saved 星圖的另一面
+ type: buy
+ get: 印章交換所的限定故事
@bg observatory @bgm night
@title 限定 | 星圖的另一面
伊凡德把星圖翻了過來。背面，密密麻麻寫著一百年的日期。
伊凡德/no: ……每一天，我都記下了誰沒有來。
我: 那今天呢？
伊凡德/shy/nod: 今天，不用記。
他把筆收進口袋。那是我第一次看見，他的星圖上沒有新的空白。
